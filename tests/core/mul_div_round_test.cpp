// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mul_div_round.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>

namespace tarvenix {
namespace {

struct MulDivCase {
  std::int32_t a;
  std::int32_t b;
  std::int32_t c;
  std::int32_t result;
};

void PrintTo(const MulDivCase& c, std::ostream* os) { *os << c.a << " * " << c.c << " / " << c.b; }

class MulDivRoundCases : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivRoundCases, ScalesAndRoundsToNearestEven) {
  const MulDivCase& c = GetParam();
  EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.result);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(Examples, MulDivRoundCases,
                         ::testing::Values(
                             // Printer resolutions at the screen's 96 pixels per inch stay as they are.
                             MulDivCase{600, 96, 96, 600}, MulDivCase{1200, 96, 96, 1200},
                             MulDivCase{-300, 96, 96, -300},
                             // Ten points at a printer's resolution.
                             MulDivCase{10, 72, 600, 83}, MulDivCase{10, 72, 1200, 167}, MulDivCase{13, 96, 72, 10},
                             // Halves go to the even neighbour, in both directions.
                             MulDivCase{5, 2, 1, 2}, MulDivCase{7, 2, 1, 4}, MulDivCase{-5, 2, 1, -2},
                             MulDivCase{-7, 2, 1, -4}, MulDivCase{1, 2, 1, 0}, MulDivCase{3, 2, 1, 2},
                             MulDivCase{kMax, 2, 1, 1073741824},
                             // Everything else to the nearest integer.
                             MulDivCase{1, 3, 1, 0}, MulDivCase{2, 3, 1, 1}, MulDivCase{-2, 3, 1, -1},
                             MulDivCase{5, -3, 1, -2}, MulDivCase{kMax, 3, 1, 715827882}, MulDivCase{kMax, kMax, 1, 1},
                             // A zero divisor gives 0, whatever the product.
                             MulDivCase{1, 0, 1, 0}, MulDivCase{kMax, 0, kMax, 0}, MulDivCase{0, 0, 0, 0},
                             // The product is a 32-bit integer: 2^16 * 2^16 wraps to 0,
                             // (2^31 - 1) * 2 to -2 and (2^31 - 1)^2 to 1.
                             MulDivCase{65536, 1, 65536, 0}, MulDivCase{kMax, 1, 2, -2}, MulDivCase{kMax, 4, 2, 0},
                             MulDivCase{kMax, 1, kMax, 1}, MulDivCase{kMax, kMax, kMax, 0},
                             // -2^31 / -1 does not fit and wraps back to -2^31.
                             MulDivCase{kMin, -1, 1, kMin}, MulDivCase{kMin, 1, 1, kMin}));

// The rounding is to nearest even whatever mode the caller runs in, and the
// caller's mode is back in force afterwards.
TEST(MulDivRound, RoundsToNearestEvenInAnyCallerMode) {
  const int callerMode = std::fegetround();
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    EXPECT_EQ(MulDivRound(5, 2, 1), 2) << "mode " << mode;
    EXPECT_EQ(MulDivRound(-7, 2, 1), -4) << "mode " << mode;
    EXPECT_EQ(MulDivRound(2, 3, 1), 1) << "mode " << mode;
    EXPECT_EQ(std::fegetround(), mode);
  }
  std::fesetround(callerMode);
}

}  // namespace
}  // namespace tarvenix
