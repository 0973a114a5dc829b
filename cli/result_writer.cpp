// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/result_writer.h"

#include <string_view>

#include "cli/csv_field.h"
#include "cli/fraction_text.h"
#include "core/format_fixed3.h"

namespace tarvenix::cli {

namespace {

// A UnitIndex is a position in kUnits, so it must lie within that table.
std::string_view Abbreviation(UnitIndex unit) { return kUnits[static_cast<std::size_t>(unit)].abbreviation; }

bool Csv(const Options& options) { return options.format == OutputFormat::kCsv; }

}  // namespace

ResultWriter::ResultWriter(const Options& options, std::string ratioText, std::string header)
    : options_(options), ratioText_(std::move(ratioText)), header_(std::move(header)) {}

std::string ResultWriter::Header() const {
  // Tested before the format, so values-only drops the CSV header too.
  if (options_.noHeader || options_.valuesOnly) return {};
  if (!Csv(options_)) return header_ + "\n";
  std::string row = "ratio,label,input,input unit,result,result unit";
  if (options_.fraction != 0) row += ",fraction";
  row += kCsvRowEnd;
  return row;
}

void ResultWriter::Append(const LineReading& reading, Extended result, std::string& out) const {
  AppendBeforeText(reading.label, out);
  if (Csv(options_)) {
    AppendCsvField(reading.written, out);
  } else if (WritesText()) {
    out.append(reading.echo);
  }
  AppendAfterText(reading.unit, reading.unitWritten, result, out);
}

void ResultWriter::AppendBeforeText(std::string_view label, std::string& out) const {
  if (!Csv(options_)) return;
  AppendCsvField(ratioText_, out);
  out.push_back(',');
  AppendCsvField(label, out);
  out.push_back(',');
}

// Continues the line after its text. With "1689.1" read as mm without a written unit, a ratio of 1
// and inches as the result, it adds " mm = 66.500 in"; a unit already written in the text is not
// repeated.
void ResultWriter::AppendAfterText(UnitIndex unit, bool unitWritten, Extended result, std::string& out) const {
  if (options_.valuesOnly) {
    AppendFixed3(result, out);
    out.push_back('\n');
    return;
  }
  if (!Csv(options_)) {
    if (!unitWritten) out.append(" ").append(Abbreviation(unit));
    out.append(" = ");
    AppendResultText(result, out);
    out.push_back('\n');
    return;
  }
  out.append(",").append(Abbreviation(unit)).append(",");
  AppendFixed3(result, out);
  out.append(",").append(Abbreviation(options_.to));
  // The comma goes out whether or not a fraction follows it, which keeps each row at the column
  // count announced by the header. The decimal result has its own column, so the fraction is added
  // to it and does not replace it.
  if (options_.fraction != 0) {
    out.push_back(',');
    AppendFractionText(result, options_.to, options_.fraction, out);
  }
  out.append(kCsvRowEnd);
}

// "66 1/2 in" with a fraction, else "66.500 in".
void ResultWriter::AppendResultText(Extended result, std::string& out) const {
  // When no fraction can be written the decimals follow, which relies on AppendFractionText
  // leaving `out` as it was if it returns false.
  if (options_.fraction != 0 && AppendFractionText(result, options_.to, options_.fraction, out)) return;
  AppendFixed3(result, out);
  out.push_back(' ');
  out.append(Abbreviation(options_.to));
}

}  // namespace tarvenix::cli
