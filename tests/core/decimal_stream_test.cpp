// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/parse_decimal.h"

namespace tarvenix {
namespace {

// What a parse gave: not a number, a value (bit for bit), or a fault's text.
struct Outcome {
  // Also true for a fault: 1e5000 has the form of a number although its value does not fit. The
  // comparison with IsDecimalText relies on this.
  bool number = false;
  std::string bits;
  std::string fault;
  bool operator==(const Outcome&) const = default;
};

// Comparing the three fields as text tells -0 from 0 and shows a difference in the last bit, which
// comparing the values would not do for zeros.
std::string Bits(Extended value) {
  const ExtendedFields fields = FieldsOf(value);
  return std::to_string(fields.negative) + " " + std::to_string(fields.exponentField) + " " +
         std::to_string(fields.significand);
}

// The reference result: whatever ParseDecimal makes of the whole text, including the wording of
// its fault, is what the stream has to match.
Outcome Whole(const std::string& text) {
  try {
    const auto value = ParseDecimal(text);
    return value ? Outcome{true, Bits(*value), {}} : Outcome{};
  } catch (const Error& e) {
    return {true, {}, e.what()};
  }
}

// piece must not be 0, or the loop would never advance. The last piece may be shorter, and an
// empty text feeds nothing, so Finish then judges a fresh stream.
Outcome Streamed(const std::string& text, std::size_t piece) {
  DecimalStream stream;
  for (std::size_t at = 0; at < text.size(); at += piece) stream.Feed(std::string_view(text).substr(at, piece));
  try {
    // Left uninitialised because it is read only when Finish returns true.
    Extended value;
    return stream.Finish(value) ? Outcome{true, Bits(value), {}} : Outcome{};
  } catch (const Error& e) {
    return {true, {}, e.what()};
  }
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts = {"",
                                    " ",
                                    "+",
                                    "-",
                                    ".",
                                    "-.",
                                    "-0",
                                    "5.",
                                    ".5",
                                    "E5",
                                    "e",
                                    "1e",
                                    "1e+",
                                    "1e-3",
                                    "  12.5",
                                    "12,5",
                                    "5000 ",
                                    "1.2.3",
                                    "--1",
                                    "+-1",
                                    "1e5000",
                                    "1e6000",
                                    "-1e-6000",
                                    "1e4932",
                                    "1.5e4932",
                                    "18446744073709551615",
                                    "18446744073709551616",
                                    "1234567890123456789",
                                    "12345678901234567890",
                                    "0.12345678901234567890123",
                                    "1e99999999999999999999",
                                    "1e-99999999999999999999",
                                    "5x",
                                    "x5",
                                    "1e5.0"};
  // The lengths straddle the format's limit of about 1.19e4932: 4932 nines are just under 1e4932
  // and fit, 4933 nines are nearly 1e4933 and do not.
  for (std::size_t n : {4930u, 4931u, 4932u, 4933u, 4934u, 4940u}) texts.push_back(std::string(n, '9'));
  // A 1 with n - 1 zeros is 10^(n-1), so the longer text is 1e4932. It has as many digits as the
  // overflowing 4933 nines, yet it fits; the digit count alone cannot decide.
  for (std::size_t n : {4932u, 4933u}) texts.push_back("1" + std::string(n - 1, '0'));
  texts.push_back("0." + std::string(5200, '9'));
  texts.push_back(std::string(30, '0') + "123456789012345678901234");
  // Leading zeros add length but no value: this is 1, however many characters come before it.
  texts.push_back(std::string(6000, '0') + "1");
  texts.push_back(std::string(10, '0') + std::string(15, '7') + "." + std::string(30, '0') + "3");
  texts.push_back("-" + std::string(18, '0') + "." + std::string(3, '0') + "9e" + std::string(60, '9'));
  // About 1e-6001, far below the smallest denormal; the zeros after the point have to be counted
  // across many pieces.
  texts.push_back("0." + std::string(6000, '0') + "1");
  // Zeros at the front of an exponent must not make it look huge: this is 1e7.
  texts.push_back("1e" + std::string(50, '0') + "7");
  texts.push_back("1e-" + std::string(50, '9'));
  texts.push_back(std::string(100, ' ') + "-" + std::string(40, '3') + "." + std::string(40, '6') + "e-20");
  // The digits alone already exceed the range, and only the last character spoils the form. Both
  // parsers must agree on which of the two counts.
  texts.push_back(std::string(5000, '5') + "x");
  return texts;
}

TEST(DecimalStream, JudgesEveryTextAsTheWholeTextParserInPiecesOfAnySize) {
  for (const std::string& text : Texts()) {
    const Outcome whole = Whole(text);
    // Size 1 puts a boundary between all characters, including after a sign, a point and an "e".
    // 100000 is longer than any of the texts, so each arrives in one piece.
    for (std::size_t piece : {1u, 2u, 3u, 7u, 64u, 100000u}) {
      EXPECT_TRUE(Streamed(text, piece) == whole)
          << text.substr(0, 60) << " (" << text.size() << " characters) in pieces of " << piece;
    }
    EXPECT_EQ(IsDecimalText(text), whole.number) << text.substr(0, 60);
  }
}

TEST(DecimalStream, TellsEarlyWhenTheTextCanNoLongerBeANumberOrOverflows) {
  // No later piece could repair "12a", so the answer is there without calling Finish.
  DecimalStream letters;
  letters.Feed("12a");
  EXPECT_FALSE(letters.StillANumber());

  DecimalStream digits;
  // 4000 fives are about 5.6e3999 and still fit. The next thousand bring the number to about
  // 5.6e4999, past the limit.
  digits.Feed(std::string(4000, '5'));
  EXPECT_FALSE(digits.Overflowed());
  digits.Feed(std::string(1000, '5'));
  // Overflow does not change the form: the text is still a number, and Finish reports the overflow
  // by throwing.
  EXPECT_TRUE(digits.StillANumber());
  EXPECT_TRUE(digits.Overflowed());
  Extended value;
  EXPECT_THROW(digits.Finish(value), Error);
}

}  // namespace
}  // namespace tarvenix
