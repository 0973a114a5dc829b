// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/result_writer.h"

#include <string_view>

#include "core/format_fixed3.h"
#include "notation/csv_field.h"
#include "notation/fraction_text.h"

namespace tarvenix::notation {

namespace {

// Writes a converted value as a text line, a CSV row or a bare number, as the output rules choose.
// Append runs three steps in order: the fields before the text, the text itself, then the unit and
// the result. In a CSV row the first step ends with a separator and the last begins with one, so
// exactly one complete field belongs between them. No state changes from line to line; everything
// is added at the end of the caller's string.
std::string_view Abbreviation(UnitIndex unit) { return kUnits[static_cast<std::size_t>(unit)].abbreviation; }

bool Csv(const OutputRules& rules) { return rules.format != OutputFormat::kText; }

bool DecimalComma(const OutputRules& rules) { return rules.format == OutputFormat::kCsvDecimalComma; }

// The character between the fields of a row.
char Separator(const OutputRules& rules) { return DecimalComma(rules) ? ';' : ','; }

// A result number with three decimals, its point a comma where the rules
// want one.
void AppendResultNumber(Extended result, const OutputRules& rules, std::string& out) {
  // The replacement starts where this number starts, since `out` already holds the ratio, the
  // label and perhaps earlier rows, whose points must stay.
  const std::size_t start = out.size();
  AppendFixed3(result, out);
  if (!DecimalComma(rules)) return;
  for (std::size_t i = start; i < out.size(); ++i) {
    if (out[i] == '.') out[i] = ',';
  }
}

}  // namespace

ResultWriter::ResultWriter(const OutputRules& rules, std::string ratioText, std::string header)
    : rules_(rules), ratioText_(std::move(ratioText)), header_(std::move(header)) {}

std::string ResultWriter::Header() const {
  if (rules_.noHeader || rules_.valuesOnly) return {};
  if (!Csv(rules_)) return header_ + "\n";
  const char separator = Separator(rules_);
  std::string row;
  for (const char* name : {"ratio", "label", "input", "input unit", "result", "result unit"}) {
    // The row is empty only before the first name, so separators stand between names and not in
    // front.
    if (!row.empty()) row.push_back(separator);
    row += name;
  }
  // The same condition adds the fraction field in AppendAfterText; the two have to change together
  // or the header and the rows differ in columns.
  if (rules_.fraction != 0) row.append(1, separator).append("fraction");
  row += kCsvRowEnd;
  return row;
}

void ResultWriter::Append(const LineReading& reading, Extended result, std::string& out) const {
  AppendBeforeText(reading.label, out);
  if (Csv(rules_)) {
    AppendCsvField(reading.written, out, Separator(rules_));
  } else if (WritesText()) {
    out.append(reading.echo);
  }
  AppendAfterText(reading.unit, reading.unitWritten, result, out);
}

void ResultWriter::AppendBeforeText(std::string_view label, std::string& out) const {
  if (!Csv(rules_)) return;
  const char separator = Separator(rules_);
  AppendCsvField(ratioText_, out, separator);
  out.push_back(separator);
  // An empty label still takes its field, so the later columns keep their places.
  AppendCsvField(label, out, separator);
  out.push_back(separator);
}

void ResultWriter::AppendAfterText(UnitIndex unit, bool unitWritten, Extended result, std::string& out) const {
  if (rules_.valuesOnly) {
    // AppendFractionText appends nothing when it returns false, as for a metric unit, so the
    // decimals can follow directly. A fraction brings its unit with it ("66 1/2 in"); the decimals
    // stand without one.
    if (rules_.fraction == 0 || !AppendFractionText(result, rules_.to, rules_.fraction, out)) AppendFixed3(result, out);
    out.push_back('\n');
    return;
  }
  if (!Csv(rules_)) {
    // A line that names its own unit already shows it in its text; only a bare number gets the
    // abbreviation added.
    if (!unitWritten) out.append(" ").append(Abbreviation(unit));
    out.append(" = ");
    AppendResultText(result, out);
    out.push_back('\n');
    return;
  }
  const char separator = Separator(rules_);
  // The input unit has its own column here, so it is written whether or not the line named it.
  out.append(1, separator).append(Abbreviation(unit)).append(1, separator);
  AppendResultNumber(result, rules_, out);
  out.append(1, separator).append(Abbreviation(rules_.to));
  if (rules_.fraction != 0) {
    out.push_back(separator);
    // The result is not needed: where no fraction can be written the field stays empty, and the
    // separator before it keeps the row at seven fields.
    AppendFractionText(result, rules_.to, rules_.fraction, out);
  }
  out.append(kCsvRowEnd);
}

// "66 1/2 in" with a fraction, else "66.500 in".
void ResultWriter::AppendResultText(Extended result, std::string& out) const {
  // The fraction text ends with its own unit, so the abbreviation below is for decimals only.
  if (rules_.fraction != 0 && AppendFractionText(result, rules_.to, rules_.fraction, out)) return;
  AppendFixed3(result, out);
  out.push_back(' ');
  out.append(Abbreviation(rules_.to));
}

}  // namespace tarvenix::notation
