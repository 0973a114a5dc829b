// SPDX-License-Identifier: GPL-3.0-or-later
// Named scales on the command line: --scale NAME, --reverse and --list-scales.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/named_scales.h"
#include "tests/cli/calc_tool_fixture.h"

namespace {

using tarvenix::NamedScale;
using tarvenix::NamedScales;
using tarvenix::testing::CalcTool;
using tarvenix::testing::Result;

// Checks the fraction in the header together with a converted value, so that a wrong ratio and a
// wrong use of the ratio both show.
TEST_F(CalcTool, NamedScalesAndReverseGiveTheirRatios) {
  struct Case {
    std::vector<std::string> args;
    const char* input;
    const char* out;
  };
  // --reverse swaps the two sides of the fraction, so G becomes 45 / 2 and 45 mm grows to 1012.5
  // mm, shown as 1.013 m. Decimals are cleared and the result reduced: 1:20.3 becomes 10 / 203,
  // and 1.5 / 64 reversed becomes 128 / 3. Named scales keep their fraction as it stands, such as
  // 35 / 3048 or 10 / 762. With no scale given, reversing leaves 1 / 1.
  const Case cases[] = {
      {{"--scale", "OO"}, "20000\n", "***** Skala 10 / 762 *****\n20000 mm = 262.467 mm\n"},
      {{"--scale", "h0", "--reverse"}, "229.885\n", "***** Skala 87 / 1 *****\n229.885 mm = 19999.995 mm\n"},
      {{"--reverse", "--scale=HO"}, "1\n", "***** Skala 87 / 1 *****\n1 mm = 87.000 mm\n"},
      {{"--scale", "n (japan)"}, "150\n", "***** Skala 1 / 150 *****\n150 mm = 1.000 mm\n"},
      {{"--scale", "n-japan", "--from", "m"}, "15\n", "***** Skala 1 / 150 *****\n15 m = 100.000 mm\n"},
      {{"--scale", "H0 (3.5 mm/ft)", "--from", "ft"}, "1\n", "***** Skala 35 / 3048 *****\n1 ft = 3.500 mm\n"},
      {{"--scale", "o-britain", "--from", "ft"}, "1\n", "***** Skala 70 / 3048 *****\n1 ft = 7.000 mm\n"},
      {{"--scale", "G", "--reverse", "--to", "m"}, "45\n", "***** Skala 45 / 2 *****\n45 mm = 1.013 m\n"},
      {{"--scale", "1:72", "--reverse"}, "10\n", "***** Skala 72 / 1 *****\n10 mm = 720.000 mm\n"},
      // A ratio with decimals, as the scale questions take it, in lowest terms.
      {{"--scale", "1:20.3"}, "100\n", "***** Skala 10 / 203 *****\n100 mm = 4.926 mm\n"},
      {{"--scale", "1.5 / 64", "--reverse"}, "3\n", "***** Skala 128 / 3 *****\n3 mm = 128.000 mm\n"},
      {{"--numerator", "1", "--denominator", "50", "--reverse"},
       "2\n",
       "***** Skala 50 / 1 *****\n2 mm = 100.000 mm\n"},
      {{"--reverse"}, "2\n", "***** Skala 1 / 1 *****\n2 mm = 2.000 mm\n"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args, c.input);
    EXPECT_EQ(r.status, 0) << c.args[1];
    EXPECT_EQ(r.out, c.out) << c.args[1];
    EXPECT_EQ(r.err, "") << c.args[1];
  }
}

// The error must repeat the rejected text in quotes and offer the word of every scale in the
// table. Ratios with decimals are checked here too: a zero side, a second point or a minus sign
// makes them unreadable.
TEST_F(CalcTool, AnUnknownScaleNameIsAUsageErrorThatListsTheNames) {
  for (const char* name : {"H1", "oo gauge", "", "n-japan-x", "1:0.0", "1:20.3.1", "-1:20.5"}) {
    const Result r = Run({"--scale", name}, "1\n");
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(r.err.rfind("tarvenix-calc: --scale \"" + std::string(name) + "\" is not a scale", 0), 0u) << r.err;
    for (const NamedScale& scale : NamedScales) {
      EXPECT_NE(r.err.find(std::string(scale.word)), std::string::npos) << scale.word;
    }
  }
}

// Reads the printed list in step with the NamedScales table, so both must have the same order and
// length. Each printed word is then fed back to --scale.
TEST_F(CalcTool, ListsEveryNamedScaleAndTakesEveryWordItLists) {
  const Result list = Run({"--list-scales"});
  EXPECT_EQ(list.status, 0);
  std::istringstream lines(list.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("Name", 0), 0u) << line;
  for (const NamedScale& scale : NamedScales) {
    // Stops the test when the list is too short, since the checks below would otherwise run on the
    // previous line.
    ASSERT_TRUE(std::getline(lines, line)) << scale.name;
    const std::string fraction = std::to_string(scale.numerator) + " / " + std::to_string(scale.denominator);
    const std::string family = scale.family == tarvenix::ScaleFamily::kRailway ? "railway" : "kits and figures";
    // Columns are set apart by at least two blanks, which tells the end of a name from a single
    // blank inside it.
    EXPECT_EQ(line.rfind(std::string(scale.name) + "  ", 0), 0u) << line;
    for (const std::string& column : {family, std::string(scale.ratio), fraction, std::string(scale.word)}) {
      EXPECT_NE(line.find("  " + column), std::string::npos) << line << " lacks " << column;
    }
    // The word is the last column and contains no blank, so it is whatever follows the last blank.
    const std::string word = line.substr(line.find_last_of(' ') + 1);
    EXPECT_EQ(word, scale.word);
    EXPECT_EQ(Run({"--scale", word, "--no-header"}, "0\n").status, 0) << word;
    // Empty input still produces the header, which is enough to compare the ratio in use with the
    // listed one.
    EXPECT_EQ(Run({"--scale", word}, "").out, "***** Skala " + fraction + " *****\n") << word;
  }
  // Nothing may follow the last scale, not even an empty line.
  EXPECT_FALSE(std::getline(lines, line)) << line;
}

}  // namespace
