// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How result lines are written: the window's text, with inch fractions, as
// CSV rows, or the numbers alone.

#include "core/units.h"

namespace tarvenix::notation {

// kCsvDecimalComma: CSV as German and Polish spreadsheets read it, ";"
// between fields and "," as the decimal sign of the results.
enum class OutputFormat { kText, kCsv, kCsvDecimalComma };

struct OutputRules {
  UnitIndex to = UnitOf("mm");  // the unit of every result
  unsigned fraction = 0;        // imperial results to the nearest 1/fraction inch; 0: decimals
  OutputFormat format = OutputFormat::kText;
  bool valuesOnly = false;  // the result numbers alone
  bool noHeader = false;    // no header line or row
};

}  // namespace tarvenix::notation
