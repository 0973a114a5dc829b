// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/fraction_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/extended.h"
#include "core/format_fixed3.h"
#include "core/uint128.h"

namespace tarvenix::notation {

namespace {

constexpr std::uint64_t kInchesPerFoot = InchesPerUnit(UnitOf("ft"));
constexpr std::uint64_t kInchesPerYard = InchesPerUnit(UnitOf("yd"));
// Counts of fractions from here on are written with three decimals instead.
constexpr int kMostCountBits = 62;
// The decimal digits of a value are its DecimalParts' digits × 10^(exponent − kDigitsPlaces).
constexpr int kDigitsPlaces = 17;

constexpr std::array<std::uint64_t, kDigitsPlaces + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kDigitsPlaces + 1> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// The decimal digits FormatFixed3 cuts its text from, so that the fraction
// and the three decimals written beside it round the same decimal number.
DecimalParts DecimalDigits(Extended value) {
  FpuScope scope;
  return Decompose(value);
}

}  // namespace

std::optional<std::uint64_t> RoundedCount(const DecimalParts& parts, unsigned partsPerUnit) {
  if (parts.kind != DecimalParts::kFinite || parts.exponent > kDigitsPlaces) return std::nullopt;
  // The count is digits × partsPerUnit ÷ divisor: below 1.6 * 10^18 * 2^14
  // divided by a power of ten, so quotient and remainder fit the wide division.
  const std::uint64_t divisor = kPowersOfTen[static_cast<std::size_t>(kDigitsPlaces - parts.exponent)];
  const WideQuotient division = DivideWide(MulWide(parts.digits, partsPerUnit), divisor);
  // Twice the remainder (below 2 * 10^17) against the divisor: at or above it
  // the value is a half or more. A half that has no end in decimals (a half of
  // 1/D inch in feet or yards) lies between two 18-digit numbers: digits less
  // than one unit of their last place from a half count as that half, while
  // that unit is finer than half a part (else the digits are taken as they are).
  const bool finerThanHalfAPart = 2 * std::uint64_t{partsPerUnit} < divisor;
  const std::uint64_t twiceRest = 2 * division.remainder;
  const bool half = twiceRest >= divisor || (finerThanHalfAPart && twiceRest + 2 * partsPerUnit > divisor);
  Uint128 count = division.quotient;
  if (half) count = AddWide(count, {0, 1});
  if (ShiftRight(count, kMostCountBits) != Uint128{}) return std::nullopt;
  return count.low;
}

namespace {

void AppendWhole(std::uint64_t number, std::string& out) {
  std::array<char, 24> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out.append(digits.data(), end);
}

}  // namespace

bool IsImperial(UnitIndex unit) { return InchesPerUnit(unit) != 0; }

bool AppendFractionText(Extended value, UnitIndex unit, unsigned denominator, std::string& out) {
  if (!IsImperial(unit)) return false;
  const DecimalParts digits = DecimalDigits(value);
  const auto count = RoundedCount(digits, InchesPerUnit(unit) * denominator);
  if (!count) return false;
  if (*count == 0) {
    out.append("0 ").append(kUnits[static_cast<std::size_t>(unit)].abbreviation);
    return true;
  }
  // The fraction of an inch, reduced: the denominator is a power of two.
  unsigned numerator = static_cast<unsigned>(*count % denominator);
  unsigned reduced = denominator;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    reduced /= 2;
  }
  std::uint64_t inches = *count / denominator;
  std::uint64_t yards = 0;
  std::uint64_t feet = 0;
  if (InchesPerUnit(unit) == kInchesPerYard) {
    yards = inches / kInchesPerYard;
    inches %= kInchesPerYard;
  }
  if (InchesPerUnit(unit) >= kInchesPerFoot) {
    feet = inches / kInchesPerFoot;
    inches %= kInchesPerFoot;
  }
  if (digits.negative) out.push_back('-');
  bool first = true;
  const auto part = [&](std::uint64_t number, std::string_view name) {
    if (number == 0) return;
    if (!first) out.push_back(' ');
    AppendWhole(number, out);
    out.push_back(' ');
    out.append(name);
    first = false;
  };
  part(yards, "yd");
  part(feet, "ft");
  if (inches == 0 && numerator == 0) return true;
  if (!first) out.push_back(' ');
  if (inches != 0) AppendWhole(inches, out);
  if (inches != 0 && numerator != 0) out.push_back(' ');
  if (numerator != 0) {
    AppendWhole(numerator, out);
    out.push_back('/');
    AppendWhole(reduced, out);
  }
  out.append(" in");
  return true;
}

}  // namespace tarvenix::notation
