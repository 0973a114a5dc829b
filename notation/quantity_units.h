// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of the scale questions beyond the six length units: times (s,
// min, h), speeds (km/h, mph, m/s, ft/s) and the long distances a scale speed
// is measured over (km, mi). Each is a row of whole numbers, so a value
// reaches seconds or millimetres per second by exact factors.

#include <array>
#include <cstdint>
#include <optional>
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

// The row an abbreviation or name stands for, in any case; nullptr for none.
const TimeUnit* TimeUnitByName(std::string_view name);
const SpeedUnit* SpeedUnitByName(std::string_view name);
const DistanceUnit* DistanceUnitByName(std::string_view name);

// A number followed by its unit, with or without a blank between ("6 s",
// "80km/h"), as the unit table `Find` knows them: the unit and the number.
template <typename Unit>
struct Quantity {
  Extended value{};
  const Unit* unit = nullptr;
};

// Each reads the whole text or gives nothing; call inside an FpuScope.
// Throws Error("Floating point overflow") for a number beyond the range.
std::optional<Quantity<TimeUnit>> ReadTime(std::string_view text);
std::optional<Quantity<SpeedUnit>> ReadSpeed(std::string_view text);

}  // namespace tarvenix::notation
