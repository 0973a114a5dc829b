#pragma once
// The catalogue of the length units: abbreviations, English names, and the
// way from each unit to millimetres and back. The names a user reads in the
// window's own language live with that language's texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvenix {

// A unit's row in kUnits (millimetre, centimetre, metre, inch, foot, yard);
// a unit list's item position is the unit index.
using UnitIndex = int;

// The extended value nearest to 25.4, the millimetres in an inch.
inline constexpr long double kMillimetresPerInch = 0xCB33333333333333p-59L;

// One unit: its abbreviation, the English names a user may write for it, how
// a value reaches millimetres (an exact multiplier of 1, 10, 1000, 12 or 36,
// then optionally the inch) and its factor from millimetres, bit for bit.
struct UnitDefinition {
  std::string_view abbreviation;
  std::array<std::string_view, 4> names;  // unused places empty
  long double multiplier;
  bool throughInches;
  long double fromMillimetres;
};

// The foot's factor is one unit in the last place above the nearest value to
// 1/304.8.
inline constexpr auto kUnits = std::to_array<UnitDefinition>({
    {"mm", {"millimetre", "millimetres", "millimeter", "millimeters"}, 1.0L, false, 1.0L},
    {"cm", {"centimetre", "centimetres", "centimeter", "centimeters"}, 10.0L, false, 0xCCCCCCCCCCCCCCCDp-67L},
    {"m", {"metre", "metres", "meter", "meters"}, 1000.0L, false, 0x83126E978D4FDF3Bp-73L},
    {"in", {"inch", "inches"}, 1.0L, true, 0xA142850A142850A1p-68L},
    {"ft", {"foot", "feet"}, 12.0L, true, 0xD7035C0D7035C0D8p-72L},
    {"yd", {"yard", "yards"}, 36.0L, true, 0x8F5792B3A023D5E5p-73L},
});

inline constexpr int kUnitCount = static_cast<int>(kUnits.size());

// The unit an abbreviation or English name stands for, in any mix of upper
// and lower case ("mm", "FT", "Inches").
std::optional<UnitIndex> UnitByName(std::string_view name);

// Every accepted name, unit by unit: "mm (millimetre, millimetres, ...), cm (...)".
std::string AcceptedUnitNames();

}  // namespace tarvenix
