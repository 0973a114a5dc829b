// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parse_decimal.h"
#include "core/parse_integer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "core/error.h"
#include "tests/core/long_double_values.h"

namespace tarvenix {
namespace {

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.text; }

class ParseIntegerCases : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerCases, ReadsWholeText) { EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value); }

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

struct DecimalCase {
  const char* text;
  long double value;
};

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.text; }

class ParseDecimalValid : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalValid, GivesTheValue) {
  const auto value = ParseDecimal(GetParam().text);
  ASSERT_TRUE(value.has_value()) << GetParam().text;
  EXPECT_EQ(*value, FromLongDouble(GetParam().value)) << GetParam().text;
  EXPECT_EQ(Examine(*value).Negative(), std::signbit(GetParam().value)) << GetParam().text;
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalValid,
    ::testing::Values(DecimalCase{"5000", 5000.0L}, DecimalCase{"12.5", 12.5L}, DecimalCase{"5.", 5.0L},
                      DecimalCase{".5", 0.5L}, DecimalCase{".", 0.0L}, DecimalCase{"-.", -0.0L},
                      DecimalCase{"-0", -0.0L}, DecimalCase{"  +7", 7.0L}, DecimalCase{"E5", 0.0L},
                      DecimalCase{"1e3", 1000.0L}, DecimalCase{"1E+3", 1000.0L}, DecimalCase{"25e-1", 2.5L},
                      DecimalCase{"0.1", 0.1L}, DecimalCase{"1e6000", kInf}, DecimalCase{"-1e6000", -kInf},
                      DecimalCase{"0e6000", kInf}, DecimalCase{"1e5120", kInf}, DecimalCase{"0e5119", 0.0L},
                      DecimalCase{"1e-5120", 0.0L}, DecimalCase{"-1e-6000", -0.0L},
                      // Exponents beyond 32 bits saturate like the other huge ones.
                      DecimalCase{"1e2147483648", kInf}, DecimalCase{"1e99999999999999999999999", kInf},
                      DecimalCase{"1e-99999999999999999999999", 0.0L},
                      // 19 digits are exact; from the 20th on each step rounds.
                      DecimalCase{"18446744073709551615", 18446744073709551615.0L},
                      DecimalCase{"00000000000000000000000000012", 12.0L}));

TEST(ParseDecimal, RejectsAnythingButTheNumberForm) {
  for (const char* text :
       {"", " ", "-", "+", "1.2.3", "1 ", "1,5", "1e", "1e+", "e", "--1", "1-", "0x10", "1e5.", "\t1", "1\r",
        "\xc2\xa0"
        "1",
        "١"}) {
    EXPECT_FALSE(ParseDecimal(text).has_value()) << text;
  }
}

TEST(ParseDecimal, RaisesOverflowBeyondTheExtendedRange) {
  for (const std::string& text :
       {std::string("1e5000"), std::string("1e4933"), std::string(5000, '9'), "-" + std::string(4940, '1') + ".5"}) {
    try {
      ParseDecimal(text);
      ADD_FAILURE() << "no fault for " << text.substr(0, 20);
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
  }
  EXPECT_EQ(*ParseDecimal("1e4932"), FromLongDouble(1e4932L));
}

// With up to 19 digits and at most 27 of them after the point, the value is an
// exact integer divided once by an exact power of ten: the correctly rounded
// decimal value, which the C library's strtold also gives.
TEST(ParseDecimal, MatchesCorrectRoundingForShortNumbers) {
  std::setlocale(LC_NUMERIC, "C");
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string text;
    for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
    const int point = static_cast<int>(random() % (digits + 1));
    text.insert(static_cast<std::size_t>(point), ".");
    const Extended expected = FromLongDouble(std::strtold(text.c_str(), nullptr));
    EXPECT_EQ(*ParseDecimal(text), expected) << text;
  }
}

}  // namespace
}  // namespace tarvenix
