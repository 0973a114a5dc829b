// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of the scale questions beyond the six length units: times (s,
// min, h), speeds (km/h, mph, m/s, ft/s), the long distances a scale speed
// is measured over (km, mi), and areas, volumes and weights. Each is a row of
// whole numbers, so a value reaches seconds, millimetres per second, square
// or cubic millimetres or grams by exact factors.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/extended.h"

namespace tarvenix::notation {

struct TimeUnit {
  std::string_view abbreviation;
  std::array<std::string_view, 4> names;  // other names a user may write; unused places empty
  std::int64_t seconds;
};

// A speed unit is `millimetres` in `seconds`: km/h is 1 000 000 mm in 3600 s,
// ft/s 3048 mm in 10 s.
struct SpeedUnit {
  std::string_view abbreviation;
  std::array<std::string_view, 4> names;
  std::int64_t millimetres;
  std::int64_t seconds;
};

struct DistanceUnit {
  std::string_view abbreviation;
  std::array<std::string_view, 4> names;
  std::int64_t millimetres;
};

inline constexpr auto kTimeUnits = std::to_array<TimeUnit>({
    {"s", {"sec", "second", "seconds"}, 1},
    {"min", {"minute", "minutes"}, 60},
    {"h", {"hr", "hour", "hours"}, 3600},
});

inline constexpr auto kSpeedUnits = std::to_array<SpeedUnit>({
    {"km/h", {"kmh", "kph", "km/hr"}, 1'000'000, 3600},
    {"mph", {"mi/h", "miles/h"}, 1'609'344, 3600},
    {"m/s", {"mps"}, 1000, 1},
    {"ft/s", {"fps", "ft/sec"}, 3048, 10},
});

// Beyond the six length units: the kilometre and the (international) mile.
inline constexpr auto kDistanceUnits = std::to_array<DistanceUnit>({
    {"km", {"kilometre", "kilometres", "kilometer", "kilometers"}, 1'000'000},
    {"mi", {"mile", "miles"}, 1'609'344},
});

// An area, volume or weight unit is numerator ÷ denominator of the base unit
// (mm², mm³, g), in lowest terms: the square inch 16129 ÷ 25 mm² (645.16),
// the ounce 45359237 ÷ 1600000 g (a sixteenth of the pound).
struct MeasureUnit {
  std::string_view abbreviation;  // UTF-8: "mm²"
  std::array<std::string_view, 4> names;
  std::int64_t numerator;
  std::int64_t denominator;
};

inline constexpr auto kAreaUnits = std::to_array<MeasureUnit>({
    {"mm²", {"mm2", "sq mm"}, 1, 1},
    {"cm²", {"cm2", "sq cm"}, 100, 1},
    {"m²", {"m2", "sq m", "sqm"}, 1'000'000, 1},
    {"in²", {"in2", "sq in"}, 16'129, 25},
    {"ft²", {"ft2", "sq ft"}, 2'322'576, 25},
});

inline constexpr auto kVolumeUnits = std::to_array<MeasureUnit>({
    {"cm³", {"cm3", "cc", "ccm"}, 1000, 1},
    {"m³", {"m3", "cu m"}, 1'000'000'000, 1},
    {"l", {"litre", "litres", "liter", "liters"}, 1'000'000, 1},
    {"in³", {"in3", "cu in"}, 2'048'383, 125},
    {"ft³", {"ft3", "cu ft"}, 3'539'605'824, 125},
});

inline constexpr auto kWeightUnits = std::to_array<MeasureUnit>({
    {"g", {"gram", "grams", "gramme", "grammes"}, 1, 1},
    {"kg", {"kilogram", "kilograms", "kilo", "kilos"}, 1000, 1},
    {"t", {"tonne", "tonnes"}, 1'000'000, 1},
    {"oz", {"ounce", "ounces"}, 45'359'237, 1'600'000},
    {"lb", {"lbs", "pound", "pounds"}, 45'359'237, 100'000},
});

// The measures a scale changes by a power of its ratio: an area by the
// square, a volume and a weight (of the same material) by the cube.
struct Measure {
  std::string_view name;  // "area", "volume", "weight"
  std::span<const MeasureUnit> units;
  int power;
};

inline constexpr auto kMeasures = std::to_array<Measure>({
    {"area", kAreaUnits, 2},
    {"volume", kVolumeUnits, 3},
    {"weight", kWeightUnits, 3},
});

const Measure* MeasureByName(std::string_view name);

// The row an abbreviation or name stands for, in any case; nullptr for none.
const TimeUnit* TimeUnitByName(std::string_view name);
const SpeedUnit* SpeedUnitByName(std::string_view name);
const DistanceUnit* DistanceUnitByName(std::string_view name);
const MeasureUnit* MeasureUnitByName(const Measure& measure, std::string_view name);

// A number followed by its unit, with or without a blank between ("6 s",
// "80km/h"), as the unit table `Find` knows them: the unit and the number.
template <typename Unit>
struct Quantity {
  Extended value{};
  const Unit* unit = nullptr;
};

// Each reads the whole text or gives nothing; call inside an FpuScope.
// With `decimalComma` a comma in the number is its decimal point ("1,5
// min"). Throws Error("Floating point overflow") for a number beyond the
// range.
std::optional<Quantity<TimeUnit>> ReadTime(std::string_view text, bool decimalComma = false);
std::optional<Quantity<SpeedUnit>> ReadSpeed(std::string_view text, bool decimalComma = false);
std::optional<Quantity<DistanceUnit>> ReadDistance(std::string_view text, bool decimalComma = false);
std::optional<Quantity<MeasureUnit>> ReadMeasure(const Measure& measure, std::string_view text,
                                                 bool decimalComma = false);

}  // namespace tarvenix::notation
