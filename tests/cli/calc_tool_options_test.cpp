// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenix-calc's command line as getopt_long reads it: short options,
// unambiguous prefixes, options among the files, "--", and the checks of the
// output options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_tool_fixture.h"

namespace {

using tarvenix::testing::CalcTool;
using tarvenix::testing::Result;

// The five command lines spell one request differently, so they must give the same bytes. 720 ft
// at 1:72 is 10 ft, printed as 120.000 in. "1:72", "1/72" and "--nu 1 --den=72" all show up in the
// header as "1 / 72", and neither the job count nor --strict changes the result.
TEST_F(CalcTool, TakesShortOptionsAndUnambiguousPrefixes) {
  const std::string expected = "***** Skala 1 / 72 *****\n720 ft = 120.000 in\n";
  // The first element names its type because a nested braced list alone gives the compiler nothing
  // to deduce the loop's list type from.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-f", "ft", "-t", "in", "-s", "1:72"},
                                               {"-fft", "-tin", "-s1:72", "-j", "1"},
                                               {"--from", "ft", "--to=in", "--nu", "1", "--den=72", "--j=2"},
                                               {"-f", "ft", "--to=in", "--scale", "1:72", "--str", "--jo", "1"},
                                               {"--from=feet", "--to", "inches", "--scale=1/72"}}) {
    const Result r = Run(args, "720\n");
    EXPECT_EQ(r.status, 0) << args[0] << r.err;
    EXPECT_EQ(r.out, expected) << args[0];
  }
}

// Options after a file name still count, while everything after "--" is a file name even if it
// starts with a dash.
TEST_F(CalcTool, ReadsOptionsAmongFilesAndFilesAfterTheEnd) {
  const auto a = File("a.txt", "1\n");
  const auto dashed = File("-b.txt", "2\n");
  const Result r = Run({a.string(), "--no-header", "-t", "cm", "--", "-b.txt"}, "");
  EXPECT_EQ(r.status, 2);  // "-b.txt" is looked for in the working folder
  // Giving the path that File returned finds the file, so the status 2 above came from the missing
  // file and not from reading "-b.txt" as an option.
  const Result named = Run({a.string(), "--no-header", "-t", "cm", "--", dashed.string()}, "");
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, "1 mm = 0.100 cm\n2 mm = 0.200 cm\n");
}

// POSIXLY_CORRECT would make getopt_long stop at the first file.
TEST_F(CalcTool, ReadsOptionsAfterFilesWhateverTheEnvironment) {
  const auto a = File("a.txt", "1\n");
  // If parsing stopped at "a.txt", then "-t", "cm" and "--no-header" would be taken for file names
  // and the run would fail.
  const Result r = RunWith({a.string(), "-t", "cm", "--no-header"}, {File("in", ""), {}, {"POSIXLY_CORRECT=1"}, {}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 mm = 0.100 cm\n");
}

TEST_F(CalcTool, RefusesWhatItCannotReadWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Messages may be cut short where the list of candidates goes on, as for --sca, because only the
  // start of the error text is compared. The --fraction values cover an odd number inside the
  // range and the powers of two just outside it, 1 and 512.
  const Case cases[] = {
      {{"--n", "1"}, "option --n is ambiguous (--numerator, --no-header)"},
      {{"--fr", "ft"}, "option --fr is ambiguous (--from, --fraction, --froude)"},
      // A prefix that a scale question's option shares is ambiguous too.
      {{"--fro", "ft"}, "option --fro is ambiguous (--from, --froude)"},
      {{"--sca", "1:72"}, "option --sca is ambiguous (--scale, --scale-distance, --scale-area"},
      {{"--t=in"}, "option --t is ambiguous (--to, --time-for)"},
      {{"--marks", "ft"}, "option --marks belongs to a scale question"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"-j"}, "option -j needs a value"},
      {{"--scale"}, "option --scale needs a value"},
      {{"--strict=yes"}, "option --strict takes no value"},
      {{"--fraction", "3"}, "--fraction needs a power of two from 2 to 256"},
      {{"--fraction", "512"}, "--fraction needs a power of two from 2 to 256"},
      {{"--fraction", "1"}, "--fraction needs a power of two from 2 to 256"},
      {{"--format", "xlsx"}, "--format: unknown format \"xlsx\" (use text, csv or csv-decimal-comma)"},
      {{"--values-only", "--format", "csv"}, "--values-only writes the results alone"},
      {{"--values-only", "--format", "csv-decimal-comma"}, "--values-only writes the results alone"},
  };
  for (const Case& c : cases) {
    // The input line is valid, so empty output shows that the options are judged before anything
    // is converted.
    const Result r = Run(c.args, "1\n");
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
    // Searching backwards from position 0 can only match at position 0, which makes this a test
    // for how the text begins.
    EXPECT_EQ(r.err.rfind(std::string("tarvenix-calc: ") + c.message, 0), 0u) << r.err;
  }
}

// ";" between fields, "," in the results, a field with ";" quoted; the byte
// order mark only with --bom, so that appended runs stay one table.
TEST_F(CalcTool, WritesCsvWithADecimalCommaAndAByteOrderMarkWhenAsked) {
  const std::string list = "Beam; port: 254 mm\n\xC3\x98 rail: 3\xC2\xBD\"\n";
  // 254 mm is 10 in, and 10 / 72 = 0.1389 in, or 8.9 sixty-fourths, hence 9/64. The second row has
  // 3.5 / 72 = 0.0486 in, or 3.1 sixty-fourths. A quote inside a quoted field is doubled, and rows
  // end in CR LF.
  const std::string rows =
      "1 / 72;\"Beam; port\";254 mm;mm;0,139;in;9/64 in\r\n"
      "1 / 72;\xC3\x98 rail;\"3\xC2\xBD\"\"\";in;0,049;in;3/64 in\r\n";
  const std::string header = "ratio;label;input;input unit;result;result unit;fraction\r\n";
  const std::vector<std::string> common = {"--read-units",     "-s", "1:72", "-t", "in", "--fraction", "64", "--format",
                                           "csv-decimal-comma"};
  std::vector<std::string> withBom = common;
  withBom.push_back("--bom");
  EXPECT_EQ(Run(withBom, list).out, "\xEF\xBB\xBF" + header + rows);
  std::vector<std::string> appended = common;
  appended.push_back("--no-header");
  EXPECT_EQ(Run(appended, list).out, rows);
  // The expected text is split into two literals because a hex escape takes in every hex digit
  // that follows: "\xBF5" would be read as one oversized character.
  EXPECT_EQ(Run({"--bom", "--no-header"}, "5\n").out,
            "\xEF\xBB\xBF"
            "5 mm = 5.000 mm\n");
}

TEST_F(CalcTool, TakesEveryPowerOfTwoAsFraction) {
  // The fraction is written in lowest terms whatever the finest denominator is, so 128/256 also
  // reads 1/2. The loop includes 256, the largest value accepted.
  for (int denominator = 2; denominator <= 256; denominator *= 2) {
    const Result r =
        Run({"--from", "in", "--to", "in", "--fraction", std::to_string(denominator), "--no-header"}, "0.5\n");
    EXPECT_EQ(r.out, "0.5 in = 1/2 in\n") << denominator;
  }
}

TEST_F(CalcTool, HelpShowsTheListOptionsAndACuttingList) {
  const std::string help = Run({"--help"}).out;
  for (const char* text :
       {"-f, --from UNIT", "-t, --to UNIT", "-s, --scale N/D", "-j, --jobs N", "--read-units", "--decimal-comma",
        "--fraction D", "--format FORMAT", "--values-only", "Hull length: 120 m"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

}  // namespace
