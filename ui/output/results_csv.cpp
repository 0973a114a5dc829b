// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/results_csv.h"

#include <algorithm>

#include "core/error.h"
#include "core/extended.h"
#include "core/input_lines.h"
#include "notation/csv_field.h"

namespace tarvenix {

namespace {

// Builds the whole table in one string: the mark, one header, then each run's rows, converted
// again from its kept input text. Whether any run has fractions is settled first, because the
// header and the rows must agree on the number of columns.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// Any power of two gives the header its fraction column.
constexpr unsigned kSomeFraction = 2;

char SeparatorOf(notation::OutputFormat format) {
  // The comma is the decimal mark in that format, so fields need another separator.
  return format == notation::OutputFormat::kCsvDecimalComma ? ';' : ',';
}

// The rows of one run; `emptyFraction` adds an empty fraction field to each.
void AppendRows(const RecordedRun& run, notation::OutputFormat format, bool emptyFraction, std::string& out) {
  const notation::LineConversion conversion = run.Conversion(format);
  std::string row;
  FpuScope scope;
  for (const std::string_view line : SplitInputLineViews(*run.input)) {
    row.clear();
    try {
      if (!conversion.Append(line, row)) continue;
    } catch (const Error&) {
      // Rows already in `out` stay and later runs still follow; the failing line adds nothing, as
      // `row` joins `out` only after its conversion.
      return;  // the run ended here
    }
    // Inserted before the row end, so a row ending in "mm" then ends in "mm," or "mm;".
    if (emptyFraction) row.insert(row.size() - notation::kCsvRowEnd.size(), 1, SeparatorOf(format));
    out += row;
  }
}

}  // namespace

notation::LineConversion RecordedRun::Conversion(notation::OutputFormat format) const {
  return notation::LineConversion(reading, {to, fraction, format, false, true}, numerator, denominator, ratioText,
                                  header);
}

QByteArray ResultsCsvBytes(const std::vector<RecordedRun>& runs, notation::OutputFormat format) {
  const bool fractions =
      std::any_of(runs.begin(), runs.end(), [](const RecordedRun& run) { return run.fraction != 0; });
  std::string out = kByteOrderMark;
  out += notation::ResultWriter({0, fractions ? kSomeFraction : 0, format, false, false}, {}, {}).Header();
  for (const RecordedRun& run : runs) AppendRows(run, format, fractions && run.fraction == 0, out);
  return QByteArray::fromStdString(out);
}

}  // namespace tarvenix
