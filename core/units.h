// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the length units: abbreviations, English names, and the
// way from each unit to millimetres and back. The names a user reads in the
// window's own language live with that language's texts.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/ascii.h"
#include "core/extended.h"

namespace tarvenix {

// A unit's row in kUnits; a unit list's item position is the unit index.
// Code finds a unit by its abbreviation (UnitOf("ft")), never by its row.
using UnitIndex = int;

// The extended value nearest to 25.4, the millimetres in an inch.
inline constexpr Extended kMillimetresPerInch = ExtendedConstant(0xCB33333333333333, -59);

// One unit: its abbreviation, the English names a user may write for it, how
// a value reaches millimetres (an exact whole multiplier such as 10, 1000, 12
// or 36, then optionally the inch) and its factor from millimetres, bit for
// bit. A unit that goes through the inch holds `multiplier` inches.
struct UnitDefinition {
  std::string_view abbreviation;
  std::array<std::string_view, 4> names;  // unused places "", written out so lookups run at compile time
  std::uint32_t multiplier;
  bool throughInches;
  Extended fromMillimetres;
};

// The foot's factor is one unit in the last place above the nearest value to
// 1/304.8.
inline constexpr auto kUnits = std::to_array<UnitDefinition>({
    {"mm", {"millimetre", "millimetres", "millimeter", "millimeters"}, 1, false, Extended(1)},
    {"cm",
     {"centimetre", "centimetres", "centimeter", "centimeters"},
     10,
     false,
     ExtendedConstant(0xCCCCCCCCCCCCCCCD, -67)},
    {"m", {"metre", "metres", "meter", "meters"}, 1000, false, ExtendedConstant(0x83126E978D4FDF3B, -73)},
    {"in", {"inch", "inches", "", ""}, 1, true, ExtendedConstant(0xA142850A142850A1, -68)},
    {"ft", {"foot", "feet", "", ""}, 12, true, ExtendedConstant(0xD7035C0D7035C0D8, -72)},
    {"yd", {"yard", "yards", "", ""}, 36, true, ExtendedConstant(0x8F5792B3A023D5E5, -73)},
});

inline constexpr int kUnitCount = static_cast<int>(kUnits.size());

// The unit an abbreviation or English name stands for, in any mix of upper
// and lower case ("mm", "FT", "Inches").
constexpr std::optional<UnitIndex> UnitByName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    if (SameIgnoringCase(name, kUnits[i].abbreviation)) return static_cast<UnitIndex>(i);
    for (const std::string_view longName : kUnits[i].names) {
      if (SameIgnoringCase(name, longName)) return static_cast<UnitIndex>(i);
    }
  }
  return std::nullopt;
}

// The unit of a name the catalogue holds, for code and tests:
// `constexpr UnitIndex kFoot = UnitOf("ft");`. A name it does not hold does
// not compile there (and throws std::out_of_range at run time).
constexpr UnitIndex UnitOf(std::string_view name) {
  const std::optional<UnitIndex> unit = UnitByName(name);
  if (!unit) throw std::out_of_range("no such unit");
  return *unit;
}

// Inches in one of `unit`; 0 for the units that do not go through the inch
// and for an index outside the catalogue.
constexpr std::uint32_t InchesPerUnit(UnitIndex unit) {
  if (unit < 0 || unit >= kUnitCount) return 0;
  const UnitDefinition& row = kUnits[static_cast<std::size_t>(unit)];
  return row.throughInches ? row.multiplier : 0;
}

// Every accepted name, unit by unit: "mm (millimetre, millimetres, ...), cm (...)".
std::string AcceptedUnitNames();

}  // namespace tarvenix
