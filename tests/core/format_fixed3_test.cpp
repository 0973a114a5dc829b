// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format_fixed3.h"

#include <gtest/gtest.h>

#include "core/extended.h"
#include "tests/core/extended_values.h"

namespace tarvenix {
namespace {

struct FormatCase {
  const char* value;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }

class FormatFixed3Cases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed3Cases, WritesThreeDecimals) { EXPECT_EQ(FormatFixed3(Value(GetParam().value)), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Examples, FormatFixed3Cases,
    ::testing::Values(
        // Half-up on the 18-digit string, not on the binary value (0xe.49...p+0 is
        // 10000 / 700 rounded to the extended format).
        FormatCase{"0.0625", "0.063"}, FormatCase{"9.9996", "10.000"}, FormatCase{"0.00049999", "0.000"},
        FormatCase{"-0.0004", "-0.000"}, FormatCase{"0xe.492492492492492p+0", "14.286"}, FormatCase{"0.0", "0.000"},
        FormatCase{"-0.0", "-0.000"}, FormatCase{"12.0", "12.000"}, FormatCase{"120.0", "120.000"},
        FormatCase{"15.9995", "16.000"}, FormatCase{"-2.5", "-2.500"}, FormatCase{"1e20", "100000000000000000000.000"},
        // Only the first 18 significant digits are kept, the rest are zeros.
        FormatCase{"1234567890123456789.0", "1234567890123456790.000"},
        FormatCase{"1.2e36", "1200000000000000000000000000000000000.000"},
        // Scientific form from 2^120 on.
        FormatCase{"1.234e40", " 1.2E+0040"}, FormatCase{"1.06e40", " 1.0E+0040"}, FormatCase{"9.96e40", " 1.0E+0041"},
        FormatCase{"-1.234e40", "-1.2E+0040"}, FormatCase{"0x1p120", " 1.3E+0036"},
        FormatCase{"0x1.fffffffffffffffep119", "1329227995784915873000000000000000000.000"},
        FormatCase{"0x1.fffffffffffffffep16383", " 1.1E+4932"},
        // Denormal and tiny values round to zero and keep their sign.
        FormatCase{"0x1p-16445", "0.000"}, FormatCase{"-1e-300", "-0.000"}, FormatCase{"inf", "+Inf"},
        FormatCase{"-inf", "-Inf"}));

TEST(FormatFixed3, SeesThroughTheBinaryValueOfDecimalFractions) {
  // 2.0005 is slightly below its decimal in binary, but the rounding looks at
  // the 18-digit string, where it reads 2.00050000000000000.
  EXPECT_EQ(FormatFixed3(Decimal("2.0005")), "2.001");
  EXPECT_EQ(FormatFixed3(Decimal("1.0004999")), "1.000");
}

}  // namespace
}  // namespace tarvenix
