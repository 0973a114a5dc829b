// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command line of tarvenix-calc.

#include "tarvenix_version.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/units.h"
#include "notation/output_rules.h"

namespace tarvenix::cli {

using notation::OutputFormat;

struct Options {
  UnitIndex from = UnitOf("mm");
  UnitIndex to = UnitOf("mm");
  std::string numeratorText = "1";
  std::string denominatorText = "1";
  std::vector<std::string> files;  // empty: standard input; "-" also names it
  bool strict = false;             // report skipped lines, exit 3 when there were any
  bool noHeader = false;
  bool reverse = false;     // numerator and denominator swapped once they are chosen
  bool listScales = false;  // print the named scales instead of converting
  bool listUnits = false;   // print the units instead of converting
  unsigned jobs = 0;        // threads converting blocks; 0: one per available core
  bool help = false;
  bool version = false;
  bool readUnits = false;     // a unit, feet and inches, fractions and a label per line
  bool decimalComma = false;  // "," read as the decimal point
  unsigned fraction = 0;      // imperial results to the nearest 1/fraction inch; 0: decimals
  OutputFormat format = OutputFormat::kText;
  bool valuesOnly = false;  // the result numbers alone
  bool bom = false;         // the output begins with UTF-8's byte-order mark

  // Lines are read and written as the window's Calculate command does.
  bool Plain() const {
    return !readUnits && !decimalComma && fraction == 0 && format == OutputFormat::kText && !valuesOnly;
  }
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

// Every long option of the tool, as written: the conversions' ("--from",
// "--to", ...), then the scale questions' own ("--find-scale", "--marks", ...),
// each once; prefixes are judged among them.
std::vector<std::string_view> ToolOptionNames();

inline constexpr const char* kVersionText = "tarvenix-calc " TARVENIX_VERSION;

}  // namespace tarvenix::cli
