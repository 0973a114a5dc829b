// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction text of imperial results, on values that lie exactly where
// the rounding decides: halves of the finest fraction, and the largest.

#include "cli/fraction_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using tarvenix::cli::AppendFractionText;

constexpr int kInch = 3;
constexpr int kFoot = 4;
constexpr int kYard = 5;

std::string Text(long double value, int unit, unsigned denominator) {
  std::string out = "[";
  if (!AppendFractionText(value, unit, denominator, out)) out += "decimals";
  return out + "]";
}

TEST(FractionText, RoundsAHalfAwayFromZero) {
  struct Case {
    long double value;
    int unit;
    unsigned denominator;
    const char* text;
  };
  const Case cases[] = {
      {1.0L / 128, kInch, 64, "[1/64 in]"},
      {-1.0L / 128, kInch, 64, "[-1/64 in]"},
      {1.0L / 128 - 0x1p-70L, kInch, 64, "[0 in]"},
      {3.0L / 128, kInch, 64, "[1/32 in]"},
      {2.0L - 1.0L / 128, kInch, 64, "[2 in]"},
      {0.25L, kInch, 2, "[1/2 in]"},
      {-0.25L, kInch, 2, "[-1/2 in]"},
      {1.0L / 16, kFoot, 2, "[1 in]"},  // 0.75 in: three halves of a half
      {-1.0L / 16, kFoot, 2, "[-1 in]"},
      {1.0L / 16, kYard, 2, "[2 1/2 in]"},  // 2.25 in
      {-0.0L, kInch, 64, "[0 in]"},
      {0x1p-16440L, kInch, 256, "[0 in]"},  // the smallest denormal value
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.unit, c.denominator), c.text) << static_cast<double>(c.value);
}

TEST(FractionText, WritesYardsFeetAndInchesThatAreNotZero) {
  EXPECT_EQ(Text(66.5L, kInch, 64), "[66 1/2 in]");
  EXPECT_EQ(Text(5.5L, kFoot, 64), "[5 ft 6 in]");
  EXPECT_EQ(Text(5.0L, kFoot, 64), "[5 ft]");
  EXPECT_EQ(Text(2.0L + 1.0L / 3 + 1.0L / 36 / 8, kYard, 8), "[2 yd 1 ft 1/8 in]");
  EXPECT_EQ(Text(0.0L, kYard, 8), "[0 yd]");
}

TEST(FractionText, LeavesMetricHugeAndInfiniteValuesToTheDecimals) {
  EXPECT_EQ(Text(1.0L, 0, 64), "[decimals]");
  EXPECT_EQ(Text(1.0L, 2, 64), "[decimals]");
  EXPECT_EQ(Text(INFINITY, kInch, 64), "[decimals]");
  EXPECT_EQ(Text(NAN, kInch, 64), "[decimals]");
  // 2^62 sixty-fourths of an inch is the first count too large.
  EXPECT_EQ(Text(0x1p56L - 1.0L / 64, kInch, 64), "[72057594037927935 63/64 in]");
  EXPECT_EQ(Text(0x1p56L, kInch, 64), "[decimals]");
  EXPECT_EQ(Text(-0x1p56L, kInch, 64), "[decimals]");
}

}  // namespace
