// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parse_decimal.h"
#include "core/parse_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/error.h"
#include "tests/core/extended_values.h"

namespace tarvenix {
namespace {

// Checks the two parsers that turn text into numbers: ParseInteger into a 32-bit integer and
// ParseDecimal into an extended-precision value. Tables pair texts with expected results, and
// decimals are compared by bit pattern, so the sign of zero and the last place count. Text of the
// wrong form yields no value, while ParseDecimal raises an Error for some numbers too large to
// hold. Random short decimals are checked against CorrectlyRounded, which reaches its result by
// integer long division.
struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.text; }

class ParseIntegerCases : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerCases, ReadsWholeText) { EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value); }

// Hexadecimal is read as a 32-bit pattern, so $FFFFFFFF is -1, whereas decimal 2147483648 is out
// of range. Leading zeros do not count towards the limit: $000000001 is 1, but $100000000 is
// refused. Blanks may lead but not follow.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerCases,
    ::testing::Values(IntegerCase{"1", 1}, IntegerCase{"50", 50}, IntegerCase{"007", 7}, IntegerCase{"00", 0},
                      IntegerCase{"  42", 42}, IntegerCase{"+5", 5}, IntegerCase{"-5", -5},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"000000000000002147483647", 2147483647}, IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999999", std::nullopt},
                      IntegerCase{"$10", 16}, IntegerCase{"x1f", 31}, IntegerCase{"X1F", 31}, IntegerCase{"0x10", 16},
                      IntegerCase{"0XfF", 255}, IntegerCase{"-$10", -16}, IntegerCase{"$FFFFFFFF", -1},
                      IntegerCase{"$80000000", INT32_MIN}, IntegerCase{"-$80000000", INT32_MIN},
                      IntegerCase{"$000000001", 1}, IntegerCase{"$100000000", std::nullopt},
                      IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt}, IntegerCase{"- 5", std::nullopt},
                      IntegerCase{"5 ", std::nullopt}, IntegerCase{"\t5", std::nullopt},
                      IntegerCase{"1.0", std::nullopt}, IntegerCase{"+-5", std::nullopt},
                      IntegerCase{"$G", std::nullopt}, IntegerCase{"12a", std::nullopt}));

// The expected values exactly: integers, hexadecimal floating point, "inf".
struct DecimalCase {
  const char* text;
  // Text, since a double literal would lose the low bits of a 64-bit significand, as for 0.1.
  const char* value;
};

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.text; }

class ParseDecimalValid : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalValid, GivesTheValue) {
  const auto value = ParseDecimal(GetParam().text);
  ASSERT_TRUE(value.has_value()) << GetParam().text;
  // Plain equality would take -0 for 0; the bits tell "-." from ".".
  EXPECT_EQ(BitsOf(*value), BitsOf(Exact(GetParam().value))) << GetParam().text;
}

// A huge exponent settles the result whatever the digits: 0e6000 is inf, while 0e5119 is still 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalValid,
    ::testing::Values(DecimalCase{"5000", "5000"}, DecimalCase{"12.5", "0x1.9p3"}, DecimalCase{"5.", "5"},
                      DecimalCase{".5", "0x1p-1"}, DecimalCase{".", "0"}, DecimalCase{"-.", "-0"},
                      DecimalCase{"-0", "-0"}, DecimalCase{"  +7", "7"}, DecimalCase{"E5", "0"},
                      DecimalCase{"1e3", "1000"}, DecimalCase{"1E+3", "1000"}, DecimalCase{"25e-1", "0x1.4p1"},
                      DecimalCase{"0.1", "0xc.ccccccccccccccdp-7"}, DecimalCase{"1e6000", "inf"},
                      DecimalCase{"-1e6000", "-inf"}, DecimalCase{"0e6000", "inf"}, DecimalCase{"1e5120", "inf"},
                      DecimalCase{"0e5119", "0"}, DecimalCase{"1e-5120", "0"}, DecimalCase{"-1e-6000", "-0"},
                      // Exponents beyond 32 bits saturate like the other huge ones.
                      DecimalCase{"1e2147483648", "inf"}, DecimalCase{"1e99999999999999999999999", "inf"},
                      DecimalCase{"1e-99999999999999999999999", "0"},
                      // 19 digits are exact; from the 20th on each step rounds.
                      DecimalCase{"18446744073709551615", "18446744073709551615"},
                      DecimalCase{"00000000000000000000000000012", "12"}));

TEST(ParseDecimal, RejectsAnythingButTheNumberForm) {
  // The no-break space is split from the 1 because a hex escape takes in every hex digit that
  // follows it.
  for (const char* text :
       {"", " ", "-", "+", "1.2.3", "1 ", "1,5", "1e", "1e+", "e", "--1", "1-", "0x10", "1e5.", "\t1", "1\r",
        "\xc2\xa0"
        "1",
        "١"}) {
    EXPECT_FALSE(ParseDecimal(text).has_value()) << text;
  }
}

TEST(ParseDecimal, RaisesOverflowBeyondTheExtendedRange) {
  // 1e4933 lies just past the largest finite value, about 1.19e4932, and the long digit strings
  // get there without an exponent. 1e5000 must raise the fault, although 1e5120 in the table above
  // gives infinity.
  for (const std::string& text :
       {std::string("1e5000"), std::string("1e4933"), std::string(5000, '9'), "-" + std::string(4940, '1') + ".5"}) {
    try {
      ParseDecimal(text);
      ADD_FAILURE() << "no fault for " << text.substr(0, 20);
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
  }
  EXPECT_EQ(BitsOf(*ParseDecimal("1e4932")), BitsOf(Exact("0xd.72cb2a95c7ef6cdp+16380")));  // correctly rounded
}

// digits / 10^decimals correctly rounded to the extended format (ties to
// even), by long division in binary: the quotient of digits * 2^kExtra, bit by
// bit from the top, gives the 64 bits of the significand, the rounding bit and
// whether anything is left below it.
Extended CorrectlyRounded(std::uint64_t digits, int decimals) {
  // Zero has no leading one for the loop below to find.
  if (digits == 0) return Exact("0");
  std::uint64_t divisor = 1;
  for (int i = 0; i < decimals; ++i) divisor *= 10;  // at most 10^19
  constexpr int kExtra = 140;                        // leaves at least 77 quotient bits
  std::uint64_t remainder = 0;
  std::uint64_t significand = 0;
  int taken = 0;
  int exponent = 0;
  bool roundBit = false;
  bool sticky = false;
  for (int bit = 63 + kExtra; bit >= 0; --bit) {
    // The divisor can exceed 2^63, so doubling may push out a bit. The true value is then above
    // the divisor, and the subtraction modulo 2^64 still leaves the right remainder.
    const bool carry = (remainder >> 63) != 0;  // the doubled remainder exceeds 64 bits
    remainder = (remainder << 1) | (bit >= kExtra ? (digits >> (bit - kExtra)) & 1 : 0);
    const bool one = carry || remainder >= divisor;
    if (one) remainder -= divisor;
    if (taken == 0 && !one) continue;
    // The first one bit sets the exponent: 5 with one decimal is 5 * 2^140 / 10 = 2^139, so bit
    // 139 gives -1.
    if (taken == 0) exponent = bit - kExtra;
    if (taken < 64) {
      significand = (significand << 1) | (one ? 1 : 0);
    } else if (taken == 64) {
      roundBit = one;
    } else {
      sticky = sticky || one;
    }
    ++taken;
  }
  sticky = sticky || remainder != 0;
  // The increment stands last in the condition so that it happens only when rounding up. A
  // significand of all ones wraps to 0, which stands for 2^64 and becomes 2^63 with the exponent
  // one higher.
  if (roundBit && (sticky || (significand & 1) != 0) && ++significand == 0) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  return FromFields(false, exponent + kExponentBias, significand);
}

// With up to 19 digits the value is an exact integer divided once by an exact
// power of ten: the correctly rounded decimal value.
TEST(ParseDecimal, MatchesCorrectRoundingForShortNumbers) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 20000; ++i) {
    // Nineteen digits stay below 2^64, so the sum in digits cannot overflow.
    const int count = 1 + static_cast<int>(random() % 19);
    std::string text;
    std::uint64_t digits = 0;
    for (int d = 0; d < count; ++d) {
      const int digit = static_cast<int>(random() % 10);
      text.push_back(static_cast<char>('0' + digit));
      digits = digits * 10 + static_cast<std::uint64_t>(digit);
    }
    // The point may fall before the first digit or after the last, so ".123" and "123." both
    // occur; 12345 with the point at 2 is 12.345, three decimals.
    const int point = static_cast<int>(random() % (count + 1));
    text.insert(static_cast<std::size_t>(point), ".");
    EXPECT_EQ(BitsOf(*ParseDecimal(text)), BitsOf(CorrectlyRounded(digits, count - point))) << text;
  }
}

}  // namespace
}  // namespace tarvenix
