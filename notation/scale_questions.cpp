// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/scale_questions.h"

#include <cstdint>
#include <limits>

#include "core/convert_value.h"
#include "core/powers_of_ten.h"

namespace tarvenix::notation {

namespace {

// Answers the scale questions by arithmetic in Extended, with no state kept between calls. Lengths
// are brought to millimetres first, then the scale's numerator and denominator are applied. Times,
// Over and Plus check for a fault straight after their one operation, so a bad value stops the
// calculation where it arises. FindScale sums the pairs, compares the resulting ratio with the
// named scales and hands the sums to ExactRatio, which searches for a power of ten that turns both
// into whole numbers.
constexpr int kMostPlaces = 18;
constexpr std::int64_t kLargestField = std::numeric_limits<std::int32_t>::max();

// Each operation checked for faults at once.
Extended Times(Extended a, Extended b) {
  const Extended r = Mul(a, b);
  CheckFaults();
  return r;
}
Extended Over(Extended a, Extended b) {
  const Extended r = Div(a, b);
  CheckFaults();
  return r;
}
Extended Plus(Extended a, Extended b) {
  const Extended r = Add(a, b);
  CheckFaults();
  return r;
}
Extended Minus(Extended a, Extended b) { return Plus(a, -b); }

Extended Magnitude(Extended x) { return x < Extended(0) ? -x : x; }

// ((value - reference) ÷ reference) × 100.
Extended PercentFrom(Extended value, Extended reference) {
  return Times(Over(Minus(value, reference), reference), Extended(100));
}

// value × 10^places, or ÷ 10^-places (each power of ten up to 10^18 exact).
Extended ShiftedByTen(Extended value, int places) {
  // The index is the size of the exponent, so places must stay within -18 to 18. A negative
  // exponent divides by an exact power, because 10^-n itself has no exact binary form and would
  // add a second rounding.
  const Extended power = kPow10Small[static_cast<std::size_t>(places < 0 ? -places : places)];
  return places < 0 ? Over(value, power) : Times(value, power);
}

// The whole number nearest to x when it fits the scale fields, else nothing.
std::optional<std::int64_t> WholeInField(Extended x) {
  // Bounds x before RoundToInt64, so the result fits 64 bits. 2^40 lies far above the field limit,
  // so nothing that could still round into the field is lost here.
  if (!(x < Extended(std::int64_t{1} << 40))) return std::nullopt;
  const std::int64_t whole = RoundToInt64(x);
  CheckFaults();
  // Tested after rounding: 2147483647.4 still fits, while 2147483647.5 goes to the even 2147483648
  // and is refused.
  if (whole > kLargestField) return std::nullopt;
  return whole;
}

std::optional<ScaleRatio> ExactRatio(Extended measured, Extended full) {
  const Extended larger = measured < full ? full : measured;
  // Counts down, so the first power that fits keeps the most digits. For 92.5 mm measured and 6655
  // mm full, 10^6 is too large and 10^5 gives 9250000 and 665500000, which reduce by 250000 to 37
  // / 2662.
  for (int places = kMostPlaces; places >= -kMostPlaces; --places) {
    // Beyond the fields already, a larger power cannot help (and could overflow).
    if (places > 0 && larger > Extended(kLargestField)) continue;
    if (!WholeInField(ShiftedByTen(larger, places))) continue;
    // Both reads are sure to hold a value: the larger length fits at this power, and the smaller
    // one cannot round to more.
    std::int64_t n = *WholeInField(ShiftedByTen(measured, places));
    std::int64_t d = *WholeInField(ShiftedByTen(full, places));
    // With 1 mm against 10^10 mm the larger first fits at 10^-1, where the smaller is 0.1 and
    // rounds to 0.
    if (n == 0 || d == 0) return std::nullopt;
    const std::int64_t common = GreatestCommonDivisor(n, d);
    n /= common;
    d /= common;
    return ScaleRatio{static_cast<std::int32_t>(n), static_cast<std::int32_t>(d)};
  }
  return std::nullopt;
}

}  // namespace

Extended Millimetres(Length length) {
  const UnitDefinition& unit = kUnits[static_cast<std::size_t>(length.unit)];
  Extended m = length.value;
  // The order of the two steps decides the last bits, as each rounds: 66 ft becomes 792 in, then
  // 20116.8 mm.
  if (!(unit.multiplier == Extended(1))) m = Times(m, unit.multiplier);
  if (unit.throughInches) m = Times(m, kMillimetresPerInch);
  return m;
}

ScaleFinding FindScale(std::span<const LengthPair> pairs) {
  ScaleFinding f;
  f.pairs = static_cast<int>(pairs.size());
  Extended fullSum{};
  Extended measuredSum{};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Extended full = Millimetres(pairs[i].full);
    const Extended measured = Millimetres(pairs[i].measured);
    const Extended ratio = Over(full, measured);
    if (i == 0) {
      fullSum = full;
      measuredSum = measured;
      f.smallest = ratio;
      f.largest = ratio;
    } else {
      fullSum = Plus(fullSum, full);
      measuredSum = Plus(measuredSum, measured);
      if (ratio < f.smallest) f.smallest = ratio;
      if (ratio > f.largest) f.largest = ratio;
    }
  }
  // Pairs of 1000 over 10 and 300 over 2 have ratios 100 and 150, yet give 1300 ÷ 12 = 108.333,
  // with a spread of 50 %.
  f.ratio = pairs.size() == 1 ? f.smallest : Over(fullSum, measuredSum);
  f.spreadPercent = PercentFrom(f.largest, f.smallest);
  for (const NamedScale& named : NamedScales) {
    const Extended namedRatio = Over(Extended(named.denominator), Extended(named.numerator));
    const Extended difference = PercentFrom(f.ratio, namedRatio);
    // The null test takes the first scale, since the stored difference starts at 0 and nothing
    // could be smaller. The strict comparison keeps the earlier scale on a tie.
    if (f.nearest == nullptr || Magnitude(difference) < Magnitude(f.differencePercent)) {
      f.nearest = &named;
      f.nearestRatio = namedRatio;
      f.differencePercent = difference;
    }
  }
  f.exact = ExactRatio(measuredSum, fullSum);
  return f;
}

bool Distorted(const ScaleFinding& finding) { return finding.spreadPercent > Extended(kMostSpreadPercent); }

Extended FullSizeSpeed(Length distance, Quantity<TimeUnit> time, ScaleRatio scale) {
  // Example: 1 m in 2 s at 1 / 87 is 1000 × 87 ÷ 2 = 43500 mm per second.
  const Extended seconds = Times(time.value, Extended(time.unit->seconds));
  Extended full = Times(Millimetres(distance), Extended(scale.denominator));
  full = Over(full, Extended(scale.numerator));
  return Over(full, seconds);
}

Extended InSpeedUnit(Extended millimetresPerSecond, const SpeedUnit& unit) {
  return Over(Times(millimetresPerSecond, Extended(unit.seconds)), Extended(unit.millimetres));
}

Extended MillimetresPerSecond(Quantity<SpeedUnit> speed) {
  return Over(Times(speed.value, Extended(speed.unit->millimetres)), Extended(speed.unit->seconds));
}

Extended SecondsFor(Quantity<SpeedUnit> speed, Length distance, ScaleRatio scale) {
  Extended full = Times(Millimetres(distance), Extended(scale.denominator));
  full = Over(full, Extended(scale.numerator));
  return Over(full, MillimetresPerSecond(speed));
}

Extended ModelDistance(FullDistance distance, ScaleRatio scale, UnitIndex output) {
  const Extended mm = distance.longUnit != nullptr ? Times(distance.value, Extended(distance.longUnit->millimetres))
                                                   : Millimetres({distance.value, distance.unit});
  const Extended r = ConvertInScope(UnitByName("mm").value_or(0), output, scale.numerator, scale.denominator, mm);
  CheckFaults();
  return r;
}

Extended FroudeSpeed(Extended speed, ScaleRatio scale) {
  // The ratio is rounded before its root is taken. At 1 / 25 the root is 5, so a speed of 10
  // becomes 2.
  const Extended ratio = Over(Extended(scale.denominator), Extended(scale.numerator));
  const Extended root = Sqrt(ratio);
  CheckFaults();
  return Over(speed, root);
}

Extended RescalePercent(ScaleRatio from, ScaleRatio to) {
  // From 1 / 72 to 1 / 35 this is 72 over 35, so 205.714 %.
  const Extended enlarged =
      Times(Extended(static_cast<std::int64_t>(to.numerator)), Extended(static_cast<std::int64_t>(from.denominator)));
  const Extended reduced =
      Times(Extended(static_cast<std::int64_t>(from.numerator)), Extended(static_cast<std::int64_t>(to.denominator)));
  return Times(Over(enlarged, reduced), Extended(100));
}

Extended ScaledMeasure(Quantity<MeasureUnit> value, const Measure& measure, const MeasureUnit& output, ScaleRatio scale,
                       bool toFullSize) {
  // Compares addresses, not contents: a copy of the same unit would be converted there and back,
  // with extra roundings.
  const bool converted = value.unit != &output;
  Extended r = value.value;
  if (converted) r = Over(Times(r, Extended(value.unit->numerator)), Extended(value.unit->denominator));
  const Extended by(static_cast<std::int64_t>(toFullSize ? scale.denominator : scale.numerator));
  const Extended per(static_cast<std::int64_t>(toFullSize ? scale.numerator : scale.denominator));
  // With power 3 at 1 / 10, 1000 goes to 100, 10 and 1; a rounding after each operation makes this
  // loop differ from one multiplication by a cubed ratio.
  for (int i = 0; i < measure.power; ++i) r = Over(Times(r, by), per);
  if (converted) r = Over(Times(r, Extended(output.denominator)), Extended(output.numerator));
  return r;
}

}  // namespace tarvenix::notation
