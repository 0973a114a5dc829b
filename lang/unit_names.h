// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The long names of the length units in each language, shown as a unit
// list's hint. The abbreviations are the same in every language and live
// in the unit catalogue.

#include <array>
#include <string_view>

#include "core/units.h"

namespace tarvenix {

// [unit], UTF-8, in the order of kUnits.
using UnitLongNames = std::array<std::string_view, kUnitCount>;

}  // namespace tarvenix
