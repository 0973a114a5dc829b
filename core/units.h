// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the length units: abbreviations, English names, and the
// way from each unit to millimetres and back. The names a user reads in the
// window's own language live with that language's texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"

namespace tarvenix {

// A unit's row in kUnits (millimetre, centimetre, metre, inch, foot, yard);
// a unit list's item position is the unit index.
using UnitIndex = int;

// The extended value nearest to 25.4, the millimetres in an inch.
inline constexpr Extended kMillimetresPerInch = ExtendedConstant(0xCB33333333333333, -59);

// One unit: its abbreviation, the English names a user may write for it, how
// a value reaches millimetres (an exact multiplier of 1, 10, 1000, 12 or 36,
// then optionally the inch) and its factor from millimetres, bit for bit.
struct UnitDefinition {
  std::string_view abbreviation;
  std::array<std::string_view, 4> names;  // unused places empty
  Extended multiplier;
  bool throughInches;
  Extended fromMillimetres;
};

// The foot's factor is one unit in the last place above the nearest value to
// 1/304.8.
inline constexpr auto kUnits = std::to_array<UnitDefinition>({
    {"mm", {"millimetre", "millimetres", "millimeter", "millimeters"}, Extended(1), false, Extended(1)},
    {"cm",
     {"centimetre", "centimetres", "centimeter", "centimeters"},
     Extended(10),
     false,
     ExtendedConstant(0xCCCCCCCCCCCCCCCD, -67)},
    {"m", {"metre", "metres", "meter", "meters"}, Extended(1000), false, ExtendedConstant(0x83126E978D4FDF3B, -73)},
    {"in", {"inch", "inches"}, Extended(1), true, ExtendedConstant(0xA142850A142850A1, -68)},
    {"ft", {"foot", "feet"}, Extended(12), true, ExtendedConstant(0xD7035C0D7035C0D8, -72)},
    {"yd", {"yard", "yards"}, Extended(36), true, ExtendedConstant(0x8F5792B3A023D5E5, -73)},
});

inline constexpr int kUnitCount = static_cast<int>(kUnits.size());

// The unit an abbreviation or English name stands for, in any mix of upper
// and lower case ("mm", "FT", "Inches").
std::optional<UnitIndex> UnitByName(std::string_view name);

// Every accepted name, unit by unit: "mm (millimetre, millimetres, ...), cm (...)".
std::string AcceptedUnitNames();

}  // namespace tarvenix
