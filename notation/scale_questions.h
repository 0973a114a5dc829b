// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions modellers ask beyond converting a length: what scale a plan
// is in, how fast a model runs in scale, how long it must take over a
// distance, how fast a model boat sails by Froude's law, how far a scale
// kilometre or mile is, and how much to enlarge a plan for another scale.
//
// Every answer is computed in extended precision in the order written beside
// it, each operation rounded once and checked for faults at once, so it gives
// the same bits on every processor; the callers write the values with
// FormatFixed3. Call each inside an FpuScope; a fault throws Error.
//
// A length is brought to millimetres by its unit's steps, as a conversion
// does (× 10, × 1000, × 25.4, × 12 then × 25.4, × 36 then × 25.4), a time to
// seconds by × 60 or × 3600, a km or mile to millimetres by × 1 000 000 or
// × 1 609 344. Scales are numerator / denominator, the model's length over
// the full-size one (1 / 87 for H0).

#include <cstdint>
#include <optional>
#include <span>

#include "core/extended.h"
#include "core/named_scales.h"
#include "core/units.h"
#include "notation/quantity_units.h"
#include "notation/scale_text.h"

namespace tarvenix::notation {

struct Length {
  Extended value{};
  UnitIndex unit = UnitOf("mm");
};

// One dimension known at full size and the same one measured on the plan.
struct LengthPair {
  Length full;
  Length measured;
};

struct ScaleFinding {
  // 1 : ratio. One pair: full ÷ measured, both in mm. Several: the sum of the
  // full lengths ÷ the sum of the measured ones (each sum added in the order
  // given), so the longest dimensions, measured most exactly, weigh most.
  Extended ratio{};
  // The named scale whose ratio (denominator ÷ numerator) lies nearest, by
  // the difference ((ratio - named) ÷ named) × 100 in percent: the first in
  // the table's order of those nearest. Negative: the plan is drawn larger.
  const NamedScale* nearest = nullptr;
  Extended nearestRatio{};
  Extended differencePercent{};
  // The ratio as the scale fields take it: the summed measured and full
  // lengths in millimetres, times the largest power of ten (10^-18 .. 10^18)
  // that keeps the larger at most 2147483647 once rounded to a whole number,
  // both rounded (ties to even) and reduced by their greatest common
  // divisor. Nothing when the smaller one rounds to 0.
  std::optional<ScaleRatio> exact;
  // Over the pairs, each full ÷ measured: the smallest and largest ratio and
  // how far apart they lie, ((largest - smallest) ÷ smallest) × 100 percent.
  Extended smallest{};
  Extended largest{};
  Extended spreadPercent{};
  int pairs = 0;
};

// More than this spread between the pairs' ratios means a distorted plan.
inline constexpr int kMostSpreadPercent = 1;

// One pair at least; lengths must be above zero (a zero measured length
// divides by zero).
ScaleFinding FindScale(std::span<const LengthPair> pairs);
bool Distorted(const ScaleFinding& finding);  // spread above kMostSpreadPercent

// Millimetres per second at full size: mm(distance) × denominator ÷
// numerator ÷ (time × its seconds).
Extended FullSizeSpeed(Length distance, Quantity<TimeUnit> time, ScaleRatio scale);

// A speed in mm per second in a speed unit: × its seconds ÷ its millimetres,
// and back: × its millimetres ÷ its seconds.
Extended InSpeedUnit(Extended millimetresPerSecond, const SpeedUnit& unit);
Extended MillimetresPerSecond(Quantity<SpeedUnit> speed);

// Seconds a model needs over `distance` to run at the full-size `speed`:
// (mm(distance) × denominator ÷ numerator) ÷ MillimetresPerSecond(speed).
Extended SecondsFor(Quantity<SpeedUnit> speed, Length distance, ScaleRatio scale);

// A full-size distance in km, mi or one of the length units.
struct FullDistance {
  Extended value{};
  const DistanceUnit* longUnit = nullptr;  // km or mi; else `unit`
  UnitIndex unit = UnitOf("mm");
};

// The model's length for a full-size distance, in `output`: as a conversion
// does from millimetres (× the output unit's factor × numerator ÷
// denominator) after mm = value × the long unit's millimetres or the unit's
// steps.
Extended ModelDistance(FullDistance distance, ScaleRatio scale, UnitIndex output);

// A model boat's speed by Froude's law, in the unit of `speed`:
// speed ÷ √(denominator ÷ numerator).
Extended FroudeSpeed(Extended speed, ScaleRatio scale);

// The copier's percentage from one scale to another:
// (to.numerator × from.denominator) ÷ (from.numerator × to.denominator) × 100,
// both products exact.
Extended RescalePercent(ScaleRatio from, ScaleRatio to);

// An area, volume or weight at scale, by the measure's power of the ratio,
// in `output`. Model size: value × numerator ÷ denominator, once for each
// power (to full size: × denominator ÷ numerator). A unit other than the
// value's is reached first: value × unit.numerator ÷ unit.denominator before
// the powers, × output.denominator ÷ output.numerator after them.
Extended ScaledMeasure(Quantity<MeasureUnit> value, const Measure& measure, const MeasureUnit& output, ScaleRatio scale,
                       bool toFullSize);

// A length in millimetres by its unit's steps.
Extended Millimetres(Length length);

}  // namespace tarvenix::notation
