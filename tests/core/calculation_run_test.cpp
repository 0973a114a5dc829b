// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation_run.h"

#include <gtest/gtest.h>

#include "core/convert_value.h"
#include "core/error.h"
#include "core/parse_decimal.h"
#include "core/units.h"

namespace tarvenix {
namespace {

using Lines = std::vector<std::string>;

// UnitOf runs at compile time, so these indices follow the unit catalogue instead of repeating its
// numbers here.
constexpr UnitIndex kMm = UnitOf("mm");
constexpr UnitIndex kCm = UnitOf("cm");
constexpr UnitIndex kM = UnitOf("m");
constexpr UnitIndex kIn = UnitOf("in");
constexpr UnitIndex kFt = UnitOf("ft");
constexpr UnitIndex kYd = UnitOf("yd");

TEST(Calculate, AppendsHeaderAndOneLinePerValue) {
  // Each value is multiplied by the numerator and divided by the denominator: 5000 * 1 / 50 gives
  // 100.000, and 12.5 / 50 gives 0.250.
  const RunOutcome run = Calculate({"5000", "12.5"}, kMm, kMm, "1", "50");
  EXPECT_EQ(run.lines, (Lines{"***** Skala 1 / 50 *****", "5000 mm = 100.000 mm", "12.5 mm = 0.250 mm"}));
  EXPECT_FALSE(run.error);

  EXPECT_EQ(Calculate({"250", "12.5"}, kMm, kCm, "1", "1").lines,
            (Lines{"***** Skala 1 / 1 *****", "250 mm = 25.000 cm", "12.5 mm = 1.250 cm"}));
}

TEST(Calculate, SkipsLinesThatAreNotNumbersAndKeepsValidOnesAsTyped) {
  // The first four inputs leave no line at all, not even an empty one: "3 " fails on its trailing
  // blank, while the leading blanks of "  +2" are accepted. A lone "." reads as 0, and "-0" keeps
  // its sign through the conversion.
  const RunOutcome run = Calculate({"", "abc", "1.2.3", "3 ", "5.", ".", "  +2", "-0"}, kFt, kIn, "1", "1");
  EXPECT_EQ(run.lines, (Lines{"***** Skala 1 / 1 *****", "5. ft = 60.000 in", ". ft = 0.000 in", "  +2 ft = 24.000 in",
                              "-0 ft = -0.000 in"}));
}

TEST(Calculate, HeaderShowsTheRawScaleTexts) {
  // With no input the header still comes out. The empty numerator leaves two blanks before the
  // slash, and "007" is not normalised.
  EXPECT_EQ(Calculate({}, kMm, kMm, "", "007").lines, (Lines{"***** Skala  / 007 *****"}));
  // A numerator that does not parse counts as 0.
  EXPECT_EQ(Calculate({"4", "-4"}, kMm, kMm, "2147483648", "1").lines,
            (Lines{"***** Skala 2147483648 / 1 *****", "4 mm = 0.000 mm", "-4 mm = -0.000 mm"}));
  // "$A" is read as hexadecimal 10, so the result is 3 * -5 / 10 = -1.500, while the header keeps
  // the text as given.
  EXPECT_EQ(Calculate({"3"}, kMm, kMm, "-5", "$A").lines, (Lines{"***** Skala -5 / $A *****", "3 mm = -1.500 mm"}));
}

TEST(Calculate, AFaultEndsTheRunAndKeepsWhatCameBefore) {
  // "x" is skipped as no number, so the first line converted is "0". It becomes 0 / 0, an invalid
  // operation rather than a division by zero, and "5" is never reached.
  const RunOutcome zero = Calculate({"x", "0", "5"}, kMm, kMm, "1", "0");
  EXPECT_EQ(zero.lines, (Lines{"***** Skala 1 / 0 *****"}));
  EXPECT_EQ(zero.error, "Invalid floating point operation");

  // 1e5000 lies beyond the extended format's largest value, about 1.19e4932. The line before it
  // stays in the output, and the valid "2" after it is not converted.
  const RunOutcome overflow = Calculate({"1", "1e5000", "2"}, kMm, kMm, "1", "1");
  EXPECT_EQ(overflow.lines, (Lines{"***** Skala 1 / 1 *****", "1 mm = 1.000 mm"}));
  EXPECT_EQ(overflow.error, "Floating point overflow");

  // An empty denominator acts as 0. 1e6000 is read as infinity without a fault, unlike 1e5000, and
  // infinity / 0 stays infinite. The finite 5 is therefore the first line to fault.
  const RunOutcome divide = Calculate({"1e6000", "5", "6"}, kMm, kMm, "1", "");
  EXPECT_EQ(divide.lines, (Lines{"***** Skala 1 /  *****", "1e6000 mm = +Inf mm"}));
  EXPECT_EQ(divide.error, "Floating point division by zero");
}

// Long runs are converted in groups with one fault test per group; the fault
// must still end the run at its own line, also when a later line of the same
// group is long enough to be checked on its own.
TEST(Calculate, AFaultFarIntoALongRunEndsItAtItsOwnLine) {
  // 22 digits are more than a 64-bit integer can hold, which makes this the long line that gets
  // its own check.
  const std::string longLine = "1234567890123456789012";
  // 0 is the very first line, 31 and 32 lie on either side of a multiple of 32, and 45 falls in
  // the middle of a later stretch.
  for (const std::size_t faultAt : {std::size_t{0}, std::size_t{31}, std::size_t{32}, std::size_t{45}}) {
    std::vector<std::string> input(70, "3");
    input[faultAt] = "1e5000";
    // The long line directly follows the faulty one, so checking it early must neither add its
    // result nor move the end of the run.
    input[faultAt + 1] = longLine;
    const RunOutcome run = Calculate(input, kMm, kMm, "1", "1");
    // The header plus one line for each input before the fault: a fault at index 31 leaves 1 + 31
    // = 32 lines. The assertion stops the test here because back() below needs a line to exist.
    ASSERT_EQ(run.lines.size(), faultAt + 1) << "fault at line " << faultAt;
    EXPECT_EQ(run.lines.back(), faultAt == 0 ? "***** Skala 1 / 1 *****" : "3 mm = 3.000 mm");
    EXPECT_EQ(run.error, "Floating point overflow");
  }
  std::vector<std::string> input(70, "3");
  input[40] = longLine;
  const RunOutcome clean = Calculate(input, kMm, kMm, "1", "1");
  EXPECT_FALSE(clean.error);
  ASSERT_EQ(clean.lines.size(), 71u);
  EXPECT_EQ(clean.lines[41], longLine + " mm = " + ConvertValue(kMm, kMm, 1, 1, *ParseDecimal(longLine)));
}

TEST(CalculationRun, LeavesTheOutputAloneOnAFault) {
  // The zero denominator is accepted at construction; the fault comes only when a value is
  // converted.
  const CalculationRun run(kMm, kMm, "1", "0");
  std::string out = "kept";
  // Two ways to fail: text that is not a number returns false, while a number that faults throws.
  // Neither may leave a partial line in out.
  EXPECT_FALSE(run.AppendResult("no", out));
  EXPECT_THROW(run.AppendResult("5", out), Error);
  EXPECT_EQ(out, "kept");
}

// The tail that follows a line the caller writes itself: the line's own
// result without the line.
TEST(CalculationRun, AppendsTheTailOfAResultLine) {
  // For 5000 the whole line is "5000 cm = 39.370 in", as 5000 / 50 = 100 cm. The tail is
  // everything after the typed "5000".
  const CalculationRun run(kCm, kIn, "1", "50");
  for (const char* line : {"5000", "-0", "1e6000", "0.0625"}) {
    std::string whole;
    ASSERT_TRUE(run.AppendResult(line, whole)) << line;
    std::string tail = "kept";
    // The tail takes the parsed value and not the text, so the caller must parse the line first.
    // It appends, so the "kept" already there has to survive.
    run.AppendResultTail(*ParseDecimal(line), tail);
    EXPECT_EQ(tail, "kept" + whole.substr(std::string_view(line).size())) << line;
  }
  std::string out = "kept";
  EXPECT_THROW(CalculationRun(kMm, kMm, "1", "0").AppendResultTail(5, out), Error);
  EXPECT_EQ(out, "kept");
}

TEST(SplitInputLines, SplitsAtLineBreaksOnly) {
  EXPECT_EQ(SplitInputLines(""), Lines{});
  // A break ends a line and does not open a new one, so the final "\n" adds no empty third line.
  EXPECT_EQ(SplitInputLines("5000\n12.5\n"), (Lines{"5000", "12.5"}));
  // "\r\n" counts as one break, a lone "\r" or "\n" as one each. The two "\n" in a row therefore
  // enclose one empty line.
  EXPECT_EQ(SplitInputLines("1\r\n2\r3\n\n4"), (Lines{"1", "2", "3", "", "4"}));
  const std::string wide(500, '7');
  EXPECT_EQ(SplitInputLines(wide), Lines{wide});
  // Breaks next to breaks, and at either end.
  EXPECT_EQ(SplitInputLines("\r"), Lines{""});
  // Read from the left as "\n", "\r\n", "\r": three breaks, each ending an empty line. Taking
  // "\n\r" as a pair would give only two.
  EXPECT_EQ(SplitInputLines("\n\r\n\r"), (Lines{"", "", ""}));
  EXPECT_EQ(SplitInputLines("1\r\r\n2\n\r3\r"), (Lines{"1", "", "2", "", "3"}));
  // A vector that held longer lines holds exactly the new ones.
  std::vector<std::string_view> views = {"old", "lines", "here"};
  // The vector is replaced, not appended to. The views point into the text passed in, here a
  // literal that outlives them.
  SplitLineViews("9\r\n", views);
  EXPECT_EQ(views, std::vector<std::string_view>{"9"});
}

// The last character decides: a letter or digit gets a full stop, closing punctuation or a hyphen
// does not, and an empty text stays empty. The "ß" case covers a letter outside ASCII.
TEST(ErrorBoxText, AddsAFullStopAfterLettersOnly) {
  EXPECT_EQ(ErrorBoxText("Floating point division by zero"), "Floating point division by zero.");
  EXPECT_EQ(ErrorBoxText("Done."), "Done.");
  EXPECT_EQ(ErrorBoxText("(see above)"), "(see above)");
  EXPECT_EQ(ErrorBoxText("code 7"), "code 7.");
  EXPECT_EQ(ErrorBoxText("a-"), "a-");
  EXPECT_EQ(ErrorBoxText("Fuß"), "Fuß.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace tarvenix
