// SPDX-License-Identifier: GPL-3.0-or-later
// The scale questions on the command line: one answer line each, the bare
// numbers with --values-only, and a usage error naming what cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_tool_fixture.h"

namespace {

using tarvenix::testing::CalcTool;
using tarvenix::testing::Result;

struct AnswerCase {
  std::vector<std::string> args;
  const char* out;
};

TEST_F(CalcTool, ScaleQuestionsAnswerInOneLine) {
  const AnswerCase cases[] = {
      {{"--find-scale", "6655 mm", "92.5 mm"}, "1 : 71.946, nearest 1:72, -0.075 %, exact 37 / 2662\n"},
      {{"--find-scale", "6655 mm", "92.5 mm", "--values-only"}, "71.946 1:72 -0.075 37 2662\n"},
      {{"--speed", "-s", "h0", "3 m", "6 s"}, "156.600 km/h, 97.307 mph\n"},
      {{"--speed", "--scale=H0", "3 m", "6 s", "--values-only"}, "156.600 97.307\n"},
      {{"-s", "1:87", "--speed", "300cm", "0.1 min"}, "156.600 km/h, 97.307 mph\n"},
      {{"--time-for", "80 km/h", "-s", "h0", "5 m"}, "19.575 s\n"},
      {{"--time-for=80 km/h", "-sh0", "5 m", "--values-only"}, "19.575\n"},
      {{"--scale-distance", "-s", "h0", "1 km"}, "1149.425 cm, 452.530 in\n"},
      {{"--scale-distance", "-s", "n", "1 mi"}, "1005.840 cm, 396.000 in\n"},
      {{"--froude", "-s", "1:72", "88 ft/s"}, "10.371 ft/s\n"},
      {{"--froude", "-s", "1/72", "88 ft/s", "--values-only"}, "10.371\n"},
      {{"--rescale", "1:72", "1:35"}, "205.714 %\n"},
      {{"--rescale", "1:48", "1:20.3"}, "236.453 %\n"},
      {{"--rescale", "h0", "OO", "--values-only"}, "114.173\n"},
      {{"--find-scale", "--", "6655 mm", "92.5 mm"}, "1 : 71.946, nearest 1:72, -0.075 %, exact 37 / 2662\n"},
  };
  for (const AnswerCase& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << " " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0];
    EXPECT_EQ(r.err, "") << c.args[0];
  }
}

TEST_F(CalcTool, ADistortedPlanIsAnsweredWithAWarning) {
  const Result r = Run({"--find-scale", "66 ft", "128 mm", "13 ft", "24 mm"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1 : 158.416, nearest N (1:160), -0.990 %, exact 190 / 30099, smallest 1 : 157.163, largest 1 : 165.100, "
            "spread 5.051 %, distorted\n");
  EXPECT_EQ(r.err,
            "tarvenix-calc: warning: the pairs' ratios differ by 5.051 %, more than 1 %: the plan may be distorted\n");
  const Result values = Run({"--find-scale", "66 ft", "128 mm", "13 ft", "24 mm", "--values-only"});
  EXPECT_EQ(values.out, "158.416 n -0.990 190 30099 157.163 165.100 5.051\n");
}

struct UsageCase {
  std::vector<std::string> args;
  const char* named;  // what the error must name
};

TEST_F(CalcTool, UnreadableQuestionsAreUsageErrorsNamingTheArgument) {
  const UsageCase cases[] = {
      {{"--find-scale", "6655 mm"}, "--find-scale needs FULL MEASURED"},
      {{"--find-scale", "6655 mm", "92.5 mn"}, "\"92.5 mn\" is not a length with its unit"},
      {{"--find-scale", "6655", "92.5 mm"}, "\"6655\" is not a length with its unit"},
      {{"--find-scale", "6655 mm", "0 mm"}, "\"0 mm\" must be above zero"},
      {{"--find-scale", "6655 mm", "-1 mm"}, "\"-1 mm\" must be above zero"},
      {{"--find-scale", "1 m", "1 mm", "-s", "h0"}, "--find-scale takes no --scale"},
      {{"--speed", "3 m", "6 s"}, "--speed needs --scale S"},
      {{"--speed", "-s", "h9", "3 m", "6 s"}, "--scale \"h9\" is not a scale"},
      {{"--speed", "-s", "h0", "3 m", "6 x"}, "\"6 x\" is not a time with its unit"},
      {{"--speed", "-s", "h0", "3 m", "0 s"}, "\"0 s\" must be above zero"},
      {{"--speed", "-s", "h0", "3 m"}, "--speed needs --scale S DISTANCE TIME; got 1 argument"},
      {{"--time-for", "80 km", "-s", "h0", "5 m"}, "\"80 km\" is not a speed with its unit"},
      {{"--time-for", "0 km/h", "-s", "h0", "5 m"}, "\"0 km/h\" must be above zero"},
      {{"--time-for"}, "--time-for needs a value"},
      {{"--froude", "-s", "1:72", "88"}, "\"88\" is not a speed with its unit"},
      {{"--froude", "-s", "1:0", "88 ft/s"}, "--scale \"1:0\" is not a scale"},
      {{"--scale-distance", "-s", "h0", "1 lightyear"}, "\"1 lightyear\" is not a distance with its unit"},
      {{"--rescale", "1:72", "1:x"}, "TO \"1:x\" is not a scale"},
      {{"--rescale", "1:72"}, "--rescale needs FROM TO; got 1 argument"},
      {{"--rescale", "1:72", "1:35", "--from", "mm"}, "\"--from\" is not an option of the scale questions"},
      {{"--rescale", "1:72", "1:35", "--speed"}, "--rescale and --speed: one question at a time"},
      {{"--speed=fast", "-s", "h0", "3 m", "6 s"}, "--speed takes no value"},
  };
  for (const UsageCase& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.named;
    EXPECT_EQ(r.out, "") << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Try 'tarvenix-calc --help'."), std::string::npos) << r.err;
  }
}

TEST_F(CalcTool, AnAnswerBeyondTheRangeIsAFault) {
  const Result r = Run({"--scale-distance", "-s", "1:1", "1e4931 km"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tarvenix-calc: Floating point overflow.\n");
}

TEST_F(CalcTool, HelpNamesTheScaleQuestions) {
  const Result r = Run({"--help"});
  for (const char* form :
       {"--find-scale FULL MEASURED", "--speed --scale S DISTANCE TIME", "--time-for SPEED --scale S DISTANCE",
        "--froude --scale S SPEED", "--scale-distance --scale S FULL", "--rescale FROM TO"}) {
    EXPECT_NE(r.out.find(form), std::string::npos) << form;
  }
}

}  // namespace
