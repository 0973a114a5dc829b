// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenix-calc on the lists modellers keep: a unit per line, feet and
// inches, fractions and labels (--read-units, --decimal-comma), and results
// as inch fractions, CSV rows or the numbers alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_tool_fixture.h"

namespace {

using tarvenix::testing::CalcTool;
using tarvenix::testing::Launch;
using tarvenix::testing::Result;

// Both texts are written without their line break; Expect adds it to each.
struct LineCase {
  const char* line;
  const char* out;  // the result line; empty: the line is skipped
};

// Runs each case on its own with the same arguments and compares its one
// result line.
class CalcToolLists : public CalcTool {
 protected:
  // The whole output is compared, so the arguments must include --no-header. They must leave out
  // --strict too, because a skipped line has to end with status 0 here.
  void Expect(const std::vector<std::string>& args, std::initializer_list<LineCase> cases) {
    for (const LineCase& c : cases) {
      const Result r = Run(args, std::string(c.line) + "\n");
      EXPECT_EQ(r.status, 0) << c.line << r.err;
      EXPECT_EQ(r.out, *c.out == '\0' ? std::string() : std::string(c.out) + "\n") << c.line;
    }
  }
};

// Each length is brought to millimetres and divided by 700: 5' 6" is 66 in = 1676.4 mm, which
// gives 2.395. The last line has a label but no length after it, so it vanishes entirely, label
// included, and without a message.
TEST_F(CalcToolLists, ReadsAModellersListWithLabelsAndUnits) {
  const Result r =
      Run({"--read-units", "--scale", "1:700", "--to", "mm", "--no-header"},
          "Hull length: 120 m\nMast: 5' 6\"\nRailing post: 3 1/2\"\nStanchion: 3/64\"\nNot a length: soon\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Hull length: 120 m = 171.429 mm\nMast: 5' 6\" = 2.395 mm\nRailing post: 3 1/2\" = 0.127 mm\n"
            "Stanchion: 3/64\" = 0.002 mm\n");
  EXPECT_EQ(r.err, "");
}

// The line is echoed as typed, less its trailing blanks, and gets the default unit only if it
// names none. A leading sign covers the whole length: -5' 6" is -(60 + 6) * 25.4 = -1676.4. Inches
// after feet need their own unit, a fraction of feet takes no inches after it, and a zero
// denominator makes the line unreadable instead of raising a division fault.
TEST_F(CalcToolLists, ReadsEveryNotation) {
  Expect({"--read-units", "--to", "mm", "--no-header"}, {
                                                            {"120 m", "120 m = 120000.000 mm"},
                                                            {"16.5m", "16.5m = 16500.000 mm"},
                                                            {"4.5 in", "4.5 in = 114.300 mm"},
                                                            {"4.5\"", "4.5\" = 114.300 mm"},
                                                            {"7 ft", "7 ft = 2133.600 mm"},
                                                            {"7'", "7' = 2133.600 mm"},
                                                            {"2 YD", "2 YD = 1828.800 mm"},
                                                            {"3 Inches", "3 Inches = 76.200 mm"},
                                                            {"1 centimetre", "1 centimetre = 10.000 mm"},
                                                            {"5' 6\"", "5' 6\" = 1676.400 mm"},
                                                            {"5'6\"", "5'6\" = 1676.400 mm"},
                                                            {"5 ft 6 in", "5 ft 6 in = 1676.400 mm"},
                                                            {"5' 6-1/2\"", "5' 6-1/2\" = 1689.100 mm"},
                                                            {"5' 6 1/2\"", "5' 6 1/2\" = 1689.100 mm"},
                                                            {"12 1/2\"", "12 1/2\" = 317.500 mm"},
                                                            {"12-1/2 in", "12-1/2 in = 317.500 mm"},
                                                            {"3/64\"", "3/64\" = 1.191 mm"},
                                                            {"1/16 in", "1/16 in = 1.588 mm"},
                                                            {"-5' 6\"", "-5' 6\" = -1676.400 mm"},
                                                            {"1.5e3 mm", "1.5e3 mm = 1500.000 mm"},
                                                            {"5", "5 mm = 5.000 mm"},
                                                            {"  5", "  5 mm = 5.000 mm"},
                                                            {"5 m   ", "5 m = 5000.000 mm"},
                                                            {"3 1/2", "3 1/2 mm = 3.500 mm"},
                                                            {"5 ft 6", ""},
                                                            {"5 furlong", ""},
                                                            {"1/0\"", ""},
                                                            {"5' 6\" 7", ""},
                                                            {"3 1/2 ft 4 in", ""},
                                                            {"- 5 m", ""},
                                                            {"12,5 mm", ""},
                                                        });
}

// The label runs to the last separator, so "Note: hull: 1 cm" keeps both colons in it. A colon
// counts only with a blank after it, hence "Beam:16 m" is skipped, while a tab needs none. An
// empty label is accepted, an empty length is not.
TEST_F(CalcToolLists, CarriesLabelsBeforeAColonOrATab) {
  Expect({"--read-units", "--no-header"}, {
                                              {"Hull length: 120 m", "Hull length: 120 m = 120000.000 mm"},
                                              {"Deck\t2 ft", "Deck\t2 ft = 609.600 mm"},
                                              {"Note: hull: 1 cm", "Note: hull: 1 cm = 10.000 mm"},
                                              {"Beam: 16.5", "Beam: 16.5 mm = 16.500 mm"},
                                              {": 2 m", ": 2 m = 2000.000 mm"},
                                              {"Beam:16 m", ""},
                                              {"a\tb\t5 m", "a\tb\t5 m = 5000.000 mm"},
                                              {"Part\t\t5 m", "Part\t\t5 m = 5000.000 mm"},
                                              {"Beam: ", ""},
                                          });
}

TEST_F(CalcToolLists, ReadsTheDecimalCommaWhenAsked) {
  Expect({"--read-units", "--decimal-comma", "--no-header"}, {{"12,5 mm", "12,5 mm = 12.500 mm"},
                                                              {"Beam: 1,5 m", "Beam: 1,5 m = 1500.000 mm"},
                                                              {"12.5", "12.5 mm = 12.500 mm"}});
  // The comma does not depend on --read-units, but the unit does: without that option "12,5 mm" is
  // no number.
  Expect({"--decimal-comma", "--no-header"}, {{"12,5", "12,5 mm = 12.500 mm"}, {"12,5 mm", ""}});
}

TEST_F(CalcToolLists, WritesInchesAsFractions) {
  struct Case {
    const char* to;
    const char* fraction;
    const char* line;
    const char* out;
  };
  const Case cases[] = {
      {"in", "64", "1", "1 mm = 3/64 in"},
      {"in", "64", "1676.4", "1676.4 mm = 66 in"},
      {"ft", "64", "1676.4", "1676.4 mm = 5 ft 6 in"},
      {"in", "64", "1689.1", "1689.1 mm = 66 1/2 in"},
      {"ft", "16", "1689.1", "1689.1 mm = 5 ft 6 1/2 in"},
      {"yd", "8", "1000", "1000 mm = 1 yd 3 3/8 in"},
      {"yd", "8", "914.4", "914.4 mm = 1 yd"},
      {"ft", "2", "304.8", "304.8 mm = 1 ft"},
      {"in", "64", "0", "0 mm = 0 in"},
      {"ft", "64", "-0", "-0 mm = 0 ft"},
      {"in", "64", "0.1", "0.1 mm = 0 in"},
      {"in", "64", "-1", "-1 mm = -3/64 in"},
      {"ft", "4", "-1689.1", "-1689.1 mm = -5 ft 6 1/2 in"},
      {"in", "256", "25.4", "25.4 mm = 1 in"},
      {"mm", "64", "1.23456", "1.23456 mm = 1.235 mm"},
      {"in", "64", "1e40", "1e40 mm =  3.9E+0038 in"},
      {"in", "64", "1e6000", "1e6000 mm = +Inf in"},
  };
  for (const Case& c : cases) {
    const Result r = Run({"--to", c.to, "--fraction", c.fraction, "--no-header"}, std::string(c.line) + "\n");
    EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.line << " " << c.to << " " << c.fraction;
  }
}

// The label loses its colon and gets a column of its own. A field with a comma or a quote is put
// in quotes, with inner quotes doubled. Feet with inches count as inches in the unit column. The
// fraction is rounded from the length itself: 120 m / 72 is 65.617 in, or 1049.87 sixteenths, so
// 1050/16 = 65 5/8.
TEST_F(CalcToolLists, WritesCsvRowsWithTheRatioAndQuotedFields) {
  const Result r = Run({"--read-units", "--to", "in", "--scale", "1:72", "--fraction", "16", "--format", "csv"},
                       "Hull length: 120 m\nRail, \"port\": 5' 6\"\n\nskip me\n1000\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "ratio,label,input,input unit,result,result unit,fraction\r\n"
            "1 / 72,Hull length,120 m,m,65.617,in,65 5/8 in\r\n"
            "1 / 72,\"Rail, \"\"port\"\"\",\"5' 6\"\"\",in,0.917,in,15/16 in\r\n"
            "1 / 72,,1000,mm,0.547,in,9/16 in\r\n");
  EXPECT_EQ(Run({"--format", "csv", "--no-header", "--to", "cm"}, "12\n").out, "1 / 1,,12,mm,1.200,cm\r\n");
  // The option alone decides whether the seventh column exists. A metric result leaves it empty,
  // which shows as the comma at the end; the run above, without --fraction, has six columns.
  EXPECT_EQ(Run({"--format", "csv", "--fraction", "4", "--no-header"}, "12\n").out, "1 / 1,,12,mm,12.000,mm,\r\n");
}

TEST_F(CalcToolLists, WritesTheNumbersAloneForPipes) {
  // Neither header nor label is written, even without --no-header. The bare 5 is in millimetres: 5
  // / 10 = 0.5 mm = 0.050 cm.
  const Result r = Run({"--values-only", "--read-units", "-t", "cm", "-s", "1:10"}, "5\nBeam: 2 m\nx\n-1 in\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "0.050\n20.000\n-0.254\n");
}

// With --fraction the fraction text alone, as the text lines write it; metric
// results keep their three decimals.
TEST_F(CalcToolLists, WritesTheFractionsAloneForPipes) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  // In eighths 0.01 in is 0.08 and rounds to 0. In halves -0.125 in is -0.25 and rounds to 0 as
  // well, written without a sign and in the target unit, "0 ft". 5.5 in is less than a foot, so
  // its feet are left out and only the inches remain.
  const Case cases[] = {
      {{"--values-only", "--fraction", "8", "-f", "in", "-t", "in"}, "5 1/2 in\n-1/8 in\n0 in\n"},
      {{"--values-only", "--fraction", "2", "-f", "in", "-t", "ft", "-s", "1:1"}, "5 1/2 in\n0 ft\n0 ft\n"},
      {{"--values-only", "--fraction", "8", "--read-units", "-t", "mm"}, "5.500\n-0.125\n0.010\n"},
  };
  for (const Case& c : cases) {
    // Every case reads the same three numbers; -f makes them inches, and without it they are
    // millimetres.
    const Result r = Run(c.args, "5.5\n-0.125\n0.01\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[2];
  }
}

TEST_F(CalcToolLists, ReportsUnreadableLinesWhenStrict) {
  // The line "5 ft 6", skipped silently in ReadsEveryNotation, is reported here and turns the
  // status into 3. The empty third line is not reported.
  const Result r = Run({"--read-units", "--strict", "--no-header"}, "5 m\n5 ft 6\n\n7'\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "5 m = 5000.000 mm\n7' = 2133.600 mm\n");
  EXPECT_EQ(r.err, "tarvenix-calc: -:2: not a number: 5 ft 6\n");
}

TEST_F(CalcToolLists, AFaultEndsTheRunAtItsLine) {
  // Beyond the extended range while reading the number, multiplying the feet
  // by 12, adding the inches.
  for (const char* line : {"1e5000 ft", "1e4932' 0\"", "-9e4930 ft 1.18e4932 in"}) {
    // The largest extended value is about 1.19e4932. 1e4932 can still be read, but not multiplied
    // by 12. -9e4930 ft gives -1.08e4932 in, which fits until 1.18e4932 in more, under the same
    // sign, is added. The result before the fault must stay and the line after it must not be
    // converted.
    const Result overflow = Run({"--read-units", "--no-header"}, std::string("1 m\n") + line + "\n2 m\n");
    EXPECT_EQ(overflow.status, 1) << line;
    EXPECT_EQ(overflow.out, "1 m = 1000.000 mm\n") << line;
    EXPECT_EQ(overflow.err, "tarvenix-calc: Floating point overflow.\n") << line;
  }
  // A denominator of zero is no usage error: it passes as a scale and faults at the first
  // conversion, when the header row is already written.
  const Result zero = Run({"--read-units", "--scale", "1:0", "--format", "csv"}, "1 m\n");
  EXPECT_EQ(zero.status, 1);
  EXPECT_EQ(zero.out, "ratio,label,input,input unit,result,result unit\r\n");
  EXPECT_EQ(zero.err, "tarvenix-calc: Floating point division by zero.\n");
}

// The same output from one block and one thread as from many small blocks
// on two threads, and a plain number line longer than a block in each format.
TEST_F(CalcToolLists, BlocksThreadsAndLongLinesChangeNothing) {
  // Each round adds a labelled length, a plain number and a line to skip, with feet, inches and
  // eighths repeating at different intervals. Lines thus differ in length and fall across the
  // 64-byte blocks at changing places.
  std::string input;
  for (int i = 0; i < 3000; ++i) {
    input += "Part " + std::to_string(i) + ": " + std::to_string(i % 97) + "' " + std::to_string(i % 12) + " " +
             std::to_string(i % 7 + 1) + "/8\"\n" + std::to_string(i) + ".5\nx\n";
  }
  // The value is 25.4, but its 204 characters exceed a block of 64, so the line is judged in
  // pieces as it streams past.
  const std::string longLine = std::string(200, '0') + "25.4\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--read-units", "--to", "in", "--fraction", "32"},
        {"--read-units", "--format", "csv", "--fraction", "8", "--to", "ft"},
        {"--values-only"}}) {
    std::vector<std::string> oneJob = args;
    oneJob.insert(oneJob.end(), {"--jobs", "1"});
    std::vector<std::string> twoJobs = args;
    twoJobs.insert(twoJobs.end(), {"--jobs", "2"});
    const Result whole = Run(oneJob, input + longLine);
    // The reference run uses the ordinary program with one thread; this one uses the small-block
    // program with two. In the --values-only round the labelled lines are no numbers, so both runs
    // skip them and still end with status 0.
    const Result pieces = RunWith(twoJobs, {File("in", input + longLine), {}, {}, {}, 64});
    EXPECT_EQ(whole.status, 0) << args[0];
    EXPECT_TRUE(whole.out == pieces.out) << args[0];
    EXPECT_EQ(pieces.status, 0) << args[0];
  }
  const Result csv =
      RunWith({"--format", "csv", "--no-header", "--to", "in"}, {File("long", longLine), {}, {}, {}, 64});
  // The input field must hold every leading zero, so a long line is echoed whole even though it
  // spans several blocks; substr only drops its line break.
  EXPECT_EQ(csv.out, "1 / 1,," + longLine.substr(0, longLine.size() - 1) + ",mm,1.000,in\r\n");
  const Result values = RunWith({"--values-only"}, {File("long", longLine), {}, {}, {}, 64});
  // Here the number's text is not echoed, so nothing of the leading zeros may reach the output.
  EXPECT_EQ(values.out, "25.400\n");
}

}  // namespace
