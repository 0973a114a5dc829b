// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/result_writer.h"

#include <string_view>

#include "core/format_fixed3.h"
#include "notation/csv_field.h"
#include "notation/fraction_text.h"

namespace tarvenix::notation {

namespace {

std::string_view Abbreviation(UnitIndex unit) { return kUnits[static_cast<std::size_t>(unit)].abbreviation; }

bool Csv(const OutputRules& rules) { return rules.format == OutputFormat::kCsv; }

}  // namespace

ResultWriter::ResultWriter(const OutputRules& rules, std::string ratioText, std::string header)
    : rules_(rules), ratioText_(std::move(ratioText)), header_(std::move(header)) {}

std::string ResultWriter::Header() const {
  if (rules_.noHeader || rules_.valuesOnly) return {};
  if (!Csv(rules_)) return header_ + "\n";
  std::string row = "ratio,label,input,input unit,result,result unit";
  if (rules_.fraction != 0) row += ",fraction";
  row += kCsvRowEnd;
  return row;
}

void ResultWriter::Append(const LineReading& reading, Extended result, std::string& out) const {
  AppendBeforeText(reading.label, out);
  if (Csv(rules_)) {
    AppendCsvField(reading.written, out);
  } else if (WritesText()) {
    out.append(reading.echo);
  }
  AppendAfterText(reading.unit, reading.unitWritten, result, out);
}

void ResultWriter::AppendBeforeText(std::string_view label, std::string& out) const {
  if (!Csv(rules_)) return;
  AppendCsvField(ratioText_, out);
  out.push_back(',');
  AppendCsvField(label, out);
  out.push_back(',');
}

void ResultWriter::AppendAfterText(UnitIndex unit, bool unitWritten, Extended result, std::string& out) const {
  if (rules_.valuesOnly) {
    if (rules_.fraction == 0 || !AppendFractionText(result, rules_.to, rules_.fraction, out)) AppendFixed3(result, out);
    out.push_back('\n');
    return;
  }
  if (!Csv(rules_)) {
    if (!unitWritten) out.append(" ").append(Abbreviation(unit));
    out.append(" = ");
    AppendResultText(result, out);
    out.push_back('\n');
    return;
  }
  out.append(",").append(Abbreviation(unit)).append(",");
  AppendFixed3(result, out);
  out.append(",").append(Abbreviation(rules_.to));
  if (rules_.fraction != 0) {
    out.push_back(',');
    AppendFractionText(result, rules_.to, rules_.fraction, out);
  }
  out.append(kCsvRowEnd);
}

// "66 1/2 in" with a fraction, else "66.500 in".
void ResultWriter::AppendResultText(Extended result, std::string& out) const {
  if (rules_.fraction != 0 && AppendFractionText(result, rules_.to, rules_.fraction, out)) return;
  AppendFixed3(result, out);
  out.push_back(' ');
  out.append(Abbreviation(rules_.to));
}

}  // namespace tarvenix::notation
