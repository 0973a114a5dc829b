// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lengths as modellers write them, one per line: a number with its unit
// ("120 m", "4.5\"", "7'"), feet and inches ("5' 6 1/2\"", "5 ft 6 in"),
// inches with a fraction ("12-1/2 in", "3/64\""), a plain number in the
// default unit, and a label before any of them ("Hull length: 120 m").

#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/units.h"

namespace tarvenix::notation {

struct ReadingRules {
  UnitIndex defaultUnit = UnitOf("mm");  // for a line that names no unit
  bool units = false;                    // labels, units and imperial notation; else a plain number per line
  bool decimalComma = false;             // "," is read as the decimal point
};

// One line as read.
struct LineReading {
  std::string_view label;         // the text before ": " or the tab; empty when there is none
  std::string_view written;       // the value as written, without blanks around it
  std::string_view echo;          // the line as written, without trailing blanks
  UnitIndex unit = UnitOf("mm");  // the unit `value` is in
  bool unitWritten = false;       // the line names its unit
  Extended value{};
};

// Reads one line as the rules allow. Returns false for a line that cannot be
// read. The value is brought to its unit's numbers in extended precision in
// this order, each step rounded once: feet × 12, + inches, + numerator ÷
// denominator, then the sign. A single number is read exactly as a plain line
// is. Call inside an FpuScope; throws Error("Floating point overflow") for a
// value beyond the extended range.
bool ReadLine(std::string_view line, const ReadingRules& rules, LineReading& reading);

}  // namespace tarvenix::notation
