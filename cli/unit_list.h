// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit catalogue on the command line: --list-units.

#include <string>

namespace tarvenix::cli {

// The table of units as --list-units prints it: a heading, then one line per
// unit in catalogue order with its abbreviation, its way to millimetres (a
// whole multiplier, then "x 25.4" for the units that go through the inch), the
// bits of its factor from millimetres (exponent field and significand, in
// hexadecimal) and the English names it is also known by.
std::string UnitList();

}  // namespace tarvenix::cli
