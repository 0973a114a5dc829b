// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction text of imperial results, on values that lie exactly where
// the rounding decides: halves of the finest fraction, and the largest.

#include "notation/fraction_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/extended.h"
#include "core/units.h"

namespace {

using tarvenix::CheckFaults;
using tarvenix::Extended;
using tarvenix::ExtendedConstant;
using tarvenix::FpuScope;
using tarvenix::FromFields;
using tarvenix::notation::AppendFractionText;

constexpr tarvenix::UnitIndex kInch = tarvenix::UnitOf("in");
constexpr tarvenix::UnitIndex kFoot = tarvenix::UnitOf("ft");
constexpr tarvenix::UnitIndex kYard = tarvenix::UnitOf("yd");

// numerator ÷ denominator, rounded once to extended precision.
Extended Ratio(std::int64_t numerator, std::int64_t denominator) {
  FpuScope scope;
  const Extended value = tarvenix::Div(numerator, denominator);
  CheckFaults();
  return value;
}

std::string Text(Extended value, int unit, unsigned denominator) {
  std::string out = "[";
  if (!AppendFractionText(value, unit, denominator, out)) out += "decimals";
  return out + "]";
}

TEST(FractionText, RoundsAHalfAwayFromZero) {
  struct Case {
    Extended value;
    int unit;
    unsigned denominator;
    const char* text;
  };
  const Case cases[] = {
      {Ratio(1, 128), kInch, 64, "[1/64 in]"},
      {Ratio(-1, 128), kInch, 64, "[-1/64 in]"},
      // 2^-7 - 2^-70: its 18 digits read 0.00781250000000000, a half
      {ExtendedConstant(~std::uint64_t{1}, -71), kInch, 64, "[1/64 in]"},
      // 2^-7 - 2^-57: 0.00781249999999999, just below the half
      {ExtendedConstant(~std::uint64_t{0} << 14, -71), kInch, 64, "[0 in]"},
      {Ratio(3, 128), kInch, 64, "[1/32 in]"},
      {Ratio(255, 128), kInch, 64, "[2 in]"},
      {Ratio(1, 4), kInch, 2, "[1/2 in]"},
      {Ratio(-1, 4), kInch, 2, "[-1/2 in]"},
      {Ratio(1, 16), kFoot, 2, "[1 in]"},  // 0.75 in: three halves of a half
      {Ratio(-1, 16), kFoot, 2, "[-1 in]"},
      {Ratio(1, 16), kYard, 2, "[2 1/2 in]"},  // 2.25 in
      {FromFields(true, 0, 0), kInch, 64, "[0 in]"},
      {FromFields(false, 0, 1), kInch, 256, "[0 in]"},  // the smallest denormal value
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.unit, c.denominator), c.text) << c.text;
}

// Values a hair below a half, as the conversion through millimetres leaves
// them (99.75 in is 399/4" × 25.4 ÷ 25.4): their decimal text is the half
// itself, and the fraction beside it must round it as the text shows it.
TEST(FractionText, RoundsTheHalfTheDecimalTextShows) {
  struct Case {
    Extended value;
    int unit;
    unsigned denominator;
    const char* text;
  };
  const Case cases[] = {
      {ExtendedConstant(399 * (std::uint64_t{1} << 55) - 1, -57), kInch, 2, "[100 in]"},  // 99.75 - 2^-57
      {FromFields(true, 16379, ~std::uint64_t{0}), kInch, 4, "[-1/4 in]"},                // -(0.125 - 2^-67)
      {ExtendedConstant(~std::uint64_t{0}, -67), kInch, 4, "[1/4 in]"},                   // 0.125 - 2^-67
      {ExtendedConstant(~std::uint64_t{0} << 10, -67), kInch, 4, "[0 in]"},               // 0.125 - 2^-57
      {ExtendedConstant(~std::uint64_t{0}, -68), kFoot, 2, "[1 in]"},                     // 0.75 in - a hair
      {ExtendedConstant(~std::uint64_t{0}, -68), kYard, 2, "[2 1/2 in]"},                 // 2.25 in - a hair
      {ExtendedConstant(~std::uint64_t{0}, -64), kInch, 256, "[1 in]"},                   // 1 - 2^-64
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.unit, c.denominator), c.text) << c.text;
}

TEST(FractionText, WritesYardsFeetAndInchesThatAreNotZero) {
  EXPECT_EQ(Text(Ratio(133, 2), kInch, 64), "[66 1/2 in]");
  EXPECT_EQ(Text(Ratio(11, 2), kFoot, 64), "[5 ft 6 in]");
  EXPECT_EQ(Text(5, kFoot, 64), "[5 ft]");
  EXPECT_EQ(Text(Ratio(673, 288), kYard, 8), "[2 yd 1 ft 1/8 in]");  // 2 yd + 1/3 yd + 1/8 in
  EXPECT_EQ(Text(0, kYard, 8), "[0 yd]");
}

TEST(FractionText, LeavesMetricHugeAndInfiniteValuesToTheDecimals) {
  EXPECT_EQ(Text(1, 0, 64), "[decimals]");
  EXPECT_EQ(Text(1, 2, 64), "[decimals]");
  EXPECT_EQ(Text(tarvenix::kInfinity, kInch, 64), "[decimals]");
  EXPECT_EQ(Text(FromFields(false, tarvenix::kSpecialExponent, 0xC000000000000000), kInch, 64), "[decimals]");
  // 2^62 sixty-fourths of an inch is the first count too large; 2^56 - 13/128
  // reads 72057594037927935.9 in its 18 digits, 2^56 - 1/128 reads ...936.0.
  EXPECT_EQ(Text(Ratio(std::numeric_limits<std::int64_t>::max() - 12, 128), kInch, 64), "[72057594037927935 29/32 in]");
  EXPECT_EQ(Text(Ratio(std::numeric_limits<std::int64_t>::max(), 128), kInch, 64), "[decimals]");
  EXPECT_EQ(Text(std::int64_t{1} << 56, kInch, 64), "[decimals]");
  EXPECT_EQ(Text(-(std::int64_t{1} << 56), kInch, 64), "[decimals]");
}

}  // namespace
