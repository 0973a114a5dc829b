// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/fraction_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/extended.h"
#include "core/uint128.h"

namespace tarvenix::notation {

namespace {

constexpr std::uint64_t kInchesPerFoot = InchesPerUnit(UnitOf("ft"));
constexpr std::uint64_t kInchesPerYard = InchesPerUnit(UnitOf("yd"));
// Counts of fractions from here on are written with three decimals instead.
constexpr int kMostCountBits = 62;

// |value| × parts rounded to a whole number, a half away from zero, computed
// exactly from the value's significand and exponent; nullopt when it is not
// finite or has kMostCountBits bits or more.
std::optional<std::uint64_t> RoundedCount(Extended value, unsigned parts) {
  const ExtendedFields fields = FieldsOf(value);
  if (fields.exponentField == kSpecialExponent) return std::nullopt;
  // value = significand × 2^shift (the smallest values have the exponent of 1)
  const int shift = (fields.exponentField == 0 ? 1 : fields.exponentField) - kExponentBias - 63;
  const Uint128 scaled = MulWide(fields.significand, parts);  // below 2^78
  if (shift >= 0) {
    if (shift >= kMostCountBits || ShiftRight(scaled, kMostCountBits - shift) != Uint128{}) return std::nullopt;
    return ShiftLeft(scaled, shift).low;
  }
  const int drop = -shift;
  if (drop >= 127) return 0;  // below a quarter
  Uint128 count = ShiftRight(scaled, drop);
  const Uint128 rest = SubtractWide(scaled, ShiftLeft(count, drop));
  if (rest >= ShiftLeft({0, 1}, drop - 1)) count = AddWide(count, {0, 1});
  if (ShiftRight(count, kMostCountBits) != Uint128{}) return std::nullopt;
  return count.low;
}

void AppendWhole(std::uint64_t number, std::string& out) {
  std::array<char, 24> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out.append(digits.data(), end);
}

}  // namespace

bool IsImperial(UnitIndex unit) { return InchesPerUnit(unit) != 0; }

bool AppendFractionText(Extended value, UnitIndex unit, unsigned denominator, std::string& out) {
  if (!IsImperial(unit)) return false;
  const auto count = RoundedCount(value, InchesPerUnit(unit) * denominator);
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
  if (FieldsOf(value).negative) out.push_back('-');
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
