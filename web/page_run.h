// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's Calculate: the header, then one result line per input line, a
// plain number exactly as the window writes it, any other line in the
// modeller's notation as the tool's --read-units does; and the same runs as
// CSV rows (comma-separated, or ";" with a decimal comma).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/units.h"

namespace tarvenix::web {

struct PageSettings {
  UnitIndex from = UnitOf("mm");
  UnitIndex to = UnitOf("mm");
  std::string numeratorText = "1";  // the scale fields' raw texts
  std::string denominatorText = "1";
  unsigned fraction = 0;  // results in in, ft and yd to the nearest 1/fraction inch; 0: decimals
};

struct PageRunOutcome {
  std::vector<std::string> lines;    // the header and the result lines, without line ends
  std::optional<std::string> error;  // the error box's text of a fault that ended the run
  long skipped = 0;                  // non-empty lines that are not values, as the window counts them
};

PageRunOutcome RunPage(const PageSettings& settings, std::string_view input);

enum class CsvKind { kComma, kDecimalComma };

// Appends the CSV rows (without a header row) of the run's results, each
// ending in CR LF, as the window saves them; a fault ends them where it ended
// the run. `emptyFraction` adds an empty fraction field to each row, for a
// run without inch fractions in a table with a fraction column.
void AppendCsvRows(const PageSettings& settings, std::string_view input, CsvKind kind, bool emptyFraction,
                   std::string& out);

// The CSV header row of that kind, with its CR LF; with the fraction column
// when a run writes inch fractions.
std::string CsvHeaderRow(CsvKind kind, bool withFraction);

}  // namespace tarvenix::web
