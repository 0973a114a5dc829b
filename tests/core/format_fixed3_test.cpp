// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format_fixed3.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/extended.h"
#include "tests/core/long_double_values.h"

namespace tarvenix {
namespace {

struct FormatCase {
  long double value;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }

class FormatFixed3Cases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed3Cases, WritesThreeDecimals) {
  EXPECT_EQ(FormatFixed3(FromLongDouble(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FormatFixed3Cases,
    ::testing::Values(
        // Half-up on the 18-digit string, not on the binary value.
        FormatCase{0.0625L, "0.063"}, FormatCase{9.9996L, "10.000"}, FormatCase{0.00049999L, "0.000"},
        FormatCase{-0.0004L, "-0.000"}, FormatCase{100.0L * 100.0L / 700.0L, "14.286"}, FormatCase{0.0L, "0.000"},
        FormatCase{-0.0L, "-0.000"}, FormatCase{12.0L, "12.000"}, FormatCase{120.0L, "120.000"},
        FormatCase{15.9995L, "16.000"}, FormatCase{-2.5L, "-2.500"}, FormatCase{1e20L, "100000000000000000000.000"},
        // Only the first 18 significant digits are kept, the rest are zeros.
        FormatCase{1234567890123456789.0L, "1234567890123456790.000"},
        FormatCase{1.2e36L, "1200000000000000000000000000000000000.000"},
        // Scientific form from 2^120 on.
        FormatCase{1.234e40L, " 1.2E+0040"}, FormatCase{1.06e40L, " 1.0E+0040"}, FormatCase{9.96e40L, " 1.0E+0041"},
        FormatCase{-1.234e40L, "-1.2E+0040"}, FormatCase{0x1p120L, " 1.3E+0036"},
        FormatCase{0x1.fffffffffffffffep119L, "1329227995784915873000000000000000000.000"},
        FormatCase{0x1.fffffffffffffffep16383L, " 1.1E+4932"},
        // Denormal and tiny values round to zero and keep their sign.
        FormatCase{0x1p-16445L, "0.000"}, FormatCase{-1e-300L, "-0.000"},
        FormatCase{std::numeric_limits<long double>::infinity(), "+Inf"},
        FormatCase{-std::numeric_limits<long double>::infinity(), "-Inf"}));

TEST(FormatFixed3, SeesThroughTheBinaryValueOfDecimalFractions) {
  // 2.0005 is slightly below its decimal in binary, but the rounding looks at
  // the 18-digit string, where it reads 2.00050000000000000.
  EXPECT_EQ(FormatFixed3(FromLongDouble(2.0005L)), "2.001");
  EXPECT_EQ(FormatFixed3(FromLongDouble(1.0004999L)), "1.000");
}

}  // namespace
}  // namespace tarvenix
