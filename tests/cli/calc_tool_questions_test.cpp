// SPDX-License-Identifier: GPL-3.0-or-later
// The scale questions on the command line: one answer line each, the bare
// numbers with --values-only, and a usage error naming what cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_tool_fixture.h"

namespace {

namespace fs = std::filesystem;
using tarvenix::testing::CalcTool;
using tarvenix::testing::ReadFile;
using tarvenix::testing::Result;

// A command line and the complete standard output expected from it, final line break included.
struct AnswerCase {
  std::vector<std::string> args;
  const char* out;
};

// Each question must succeed with exactly its expected output and no error text. The table pairs
// the worded form with the --values-only form, and the decimal point with the decimal comma, so a
// change to one form shows up beside the other.
TEST_F(CalcTool, ScaleQuestionsAnswerInOneLine) {
  // 6655 / 92.5 = 71.946, which is 0.075 % below 72, and 92.5 / 6655 reduces to 37 / 2662. 3 m in
  // 6 s is 0.5 m/s, times 87 is 43.5 m/s or 156.6 km/h. At 80 km/h the 5 m stand for 435 m and
  // take 19.575 s. Froude speed divides by the square root of the ratio: 88 / 8.485 = 10.371.
  // Areas divide by its square, 16.2 / 36 = 0.45, and weights and volumes by its cube, 850 / 216 =
  // 3.935.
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
      // No-break spaces (U+00A0, U+202F) read as blanks, as in the input list.
      {{"--speed", "-s", "h0", "3\u00A0m", "6\u00A0s"}, "156.600 km/h, 97.307 mph\n"},
      {{"--time-for", "80\u202Fkm/h", "-s", "h0", "5 m"}, "19.575 s\n"},
      {{"--scale-distance", "-s", "h0", "\u00A01\u00A0km\u00A0"}, "1149.425 cm, 452.530 in\n"},
      {{"--scale-distance", "-s", "n", "1 MILES"}, "1005.840 cm, 396.000 in\n"},
      {{"--scale-weight", "-s", "1:6", "850\u00A0kg"}, "3.935 kg\n"},
      // --decimal-comma reads and writes the comma; a scale is read with either sign.
      {{"--decimal-comma", "--find-scale", "11,28 m", "156,7 mm"},
       "1 : 71,985, nearest 1:72, -0,021 %, exact 1567 / 112800\n"},
      {{"--decimal-comma", "--rescale", "1:76,2", "1:48"}, "158,750 %\n"},
      {{"--rescale", "1:76,2", "1:48"}, "158.750 %\n"},
      {{"--speed", "-s", "h0", "3 m", "6 s", "--decimal-comma"}, "156,600 km/h, 97,307 mph\n"},
      {{"--decimal-comma", "--speed", "-s", "h0", "3 m", "0,1 min", "--values-only"}, "156,600 97,307\n"},
      {{"--decimal-comma", "--time-for", "80,5 km/h", "-s", "h0", "5 m"}, "19,453 s\n"},
      {{"--decimal-comma", "--scale-distance", "-s", "h0", "1,5 km"}, "1724,138 cm, 678,794 in\n"},
      {{"--decimal-comma", "--froude", "-s", "1:72", "88,5 ft/s"}, "10,430 ft/s\n"},
      {{"--decimal-comma", "--scale-weight", "-s", "1:6", "850,5 kg"}, "3,938 kg\n"},
      {{"--dec", "--find-scale", "6655 mm", "92,5 mm"}, "1 : 71,946, nearest 1:72, -0,075 %, exact 37 / 2662\n"},
      // Unambiguous prefixes of the questions' options.
      {{"--resc", "1:72", "1:35"}, "205.714 %\n"},
      {{"--scale-w", "-s", "1:6", "850 kg", "--to=g"}, "3935.185 g\n"},
      {{"--scale-d", "-s", "h0", "1 km", "--values"}, "1149.425 452.530\n"},
      {{"--scale-weight", "-s", "1:6", "850 kg"}, "3.935 kg\n"},
      {{"--scale-weight", "-s", "1:6", "850 kg", "--to", "g", "--values-only"}, "3935.185\n"},
      {{"--scale-weight", "-s", "1:6", "--reverse", "3.935 KG"}, "849.960 kg\n"},
      {{"--scale-area", "-s", "1:6", "16.2 m²"}, "0.450 m²\n"},
      {{"--scale-area", "-s", "1:6", "16.2 sq m", "1 ft2"}, "0.450 m²\n0.028 ft²\n"},
      {{"--scale-volume", "-s", "1:10", "1 m3", "--to=l"}, "1.000 l\n"},
      {{"--scale-volume", "-s", "h0", "--reverse", "1 cc", "--to", "m³"}, "0.659 m³\n"},
  };
  for (const AnswerCase& c : cases) {
    // No input text is given, since a question takes its values from the arguments alone.
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << " " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0];
    // A single pair has nothing to disagree with, so --find-scale must stay silent here, unlike in
    // the distorted plan below.
    EXPECT_EQ(r.err, "") << c.args[0];
  }
}

TEST_F(CalcTool, ADistortedPlanIsAnsweredWithAWarning) {
  // 66 ft is 20116.8 mm, which over 128 mm gives 157.163; 13 ft is 3962.4 mm, which over 24 mm
  // gives 165.100. The overall ratio divides the sums, 24079.2 / 152 = 158.416, so the longer pair
  // weighs more than in a plain mean of the two ratios. The spread is measured from the smallest
  // ratio: 165.1 / 157.1625 - 1 = 5.051 %.
  const Result r = Run({"--find-scale", "66 ft", "128 mm", "13 ft", "24 mm"});
  // Distortion is a warning and not a failure: the status stays 0 and the notice goes to the error
  // stream, so standard output still holds only the answer.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1 : 158.416, nearest N (1:160), -0.990 %, exact 190 / 30099, smallest 1 : 157.163, largest 1 : 165.100, "
            "spread 5.051 %, distorted\n");
  EXPECT_EQ(r.err,
            "tarvenix-calc: warning: the pairs' ratios differ by 5.051 %, more than 1 %: the plan may be distorted\n");
  const Result values = Run({"--find-scale", "66 ft", "128 mm", "13 ft", "24 mm", "--values-only"});
  // The bare form keeps the order of the worded one: ratio, nearest scale, deviation, exact
  // fraction, smallest, largest, spread. A nearest scale that has a name appears as its word, here
  // "n", where 1:72 above is written as a ratio. The verdict "distorted" is left out.
  EXPECT_EQ(values.out, "158.416 n -0.990 190 30099 157.163 165.100 5.051\n");
}

// A command line and a fragment of its error text. The fragment may stand anywhere in the message,
// so it can stop before a long list of units or options.
struct UsageCase {
  std::vector<std::string> args;
  const char* named;  // what the error must name
};

// A question that cannot be read must end with status 2, print no partial answer, name the
// offending argument and point to the help.
TEST_F(CalcTool, UnreadableQuestionsAreUsageErrorsNamingTheArgument) {
  // Values need a unit, so "6655" and "88" are refused. "1,5 min" and "11,28 m" fail only because
  // --decimal-comma is absent; with it the table above accepts such numbers. Lengths, times and
  // speeds must be above zero, while an area is only refused below zero. "-1 mm" and "-1 m²" must
  // reach that check as values and not be taken for options. --scale-rule accepts several scales
  // where --scale-area takes one. At 1:100000000 one cm shrinks to 0.0000001 mm, too small to
  // mark.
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
      {{"--speed", "-s", "h0", "3 m", "1,5 min"}, "\"1,5 min\" is not a time with its unit"},
      {{"--find-scale", "11,28 m", "156.7 mm"}, "\"11,28 m\" is not a length with its unit"},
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
      {{"--scale-weight", "-s", "1:6"}, "--scale-weight needs --scale S WEIGHT [WEIGHT ...]; got 0 arguments"},
      {{"--scale-weight", "-s", "1:6", "850 m²"}, "\"850 m²\" is not a weight with its unit (g, kg, t, oz, lb)"},
      {{"--scale-area", "-s", "1:6", "-1 m²"}, "\"-1 m²\" must not be negative"},
      {{"--scale-area", "-s", "1:6", "1 m²", "--to", "kg"}, "--to \"kg\" is not a unit of an area"},
      {{"--scale-area", "-s", "1:6", "-s", "1:7", "1 m²"}, "--scale-area takes one --scale"},
      {{"--scale-area", "1 m²"}, "--scale-area needs --scale S"},
      {{"--speed", "-s", "h0", "3 m", "6 s", "--reverse"}, "--speed takes no --reverse"},
      {{"--scale-rule", "-s", "h0", "--to", "g"}, "--scale-rule takes no --to"},
      {{"--scale-rule", "-s", "h0", "--marks", "chain"}, "--marks \"chain\" is not a mark unit; write one of ft, in"},
      {{"--scale-rule", "-s", "h0", "--length", "300"}, "--length \"300\" is not a rule's length"},
      {{"--scale-rule", "-s", "h0", "--length", "5 mm"}, "--length \"5 mm\" is not a rule's length"},
      {{"--scale-rule", "-s", "h0", "--length", "3 m"}, "--length \"3 m\" is not a rule's length"},
      {{"--scale-rule", "-s", "h0", "--row-length", "1 mm"}, "--row-length \"1 mm\" is not a row's length"},
      {{"--scale-rule", "-s", "1:100000000", "--marks", "cm"}, "at 1:100000000 one cm is too small to mark"},
      {{"--scale-rule", "-s", "h0", "-s", "1:x"}, "--scale \"1:x\" is not a scale"},
      {{"--scale-rule", "-s", "h0", "extra"}, "--scale-rule needs --scale S [--scale S ...]; got 1 argument"},
      {{"--scale-rule"}, "--scale-rule needs --scale S"},
      {{"--fro", "-s", "1:72", "88 ft/s"}, "option --fro is ambiguous (--from, --froude)"},
      {{"--speed", "--sca", "h0", "3 m", "6 s"}, "option --sca is ambiguous (--scale, --scale-distance"},
      {{"--scale-rule", "-s", "h0", "--r", "x"},
       "option --r is ambiguous (--read-units, --reverse, --rescale, --row-length)"},
  };
  for (const UsageCase& c : cases) {
    const Result r = Run(c.args);
    // The expected fragment labels a failure, because many cases begin with the same option and
    // the first argument would not tell them apart.
    EXPECT_EQ(r.status, 2) << c.named;
    EXPECT_EQ(r.out, "") << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    // The hint is required in every case, so a new kind of usage error has to carry it as well.
    EXPECT_NE(r.err.find("Try 'tarvenix-calc --help'."), std::string::npos) << r.err;
  }
}

TEST_F(CalcTool, AnAnswerBeyondTheRangeIsAFault) {
  // 1e4931 still fits an 80-bit long double, whose largest value is about 1.19e4932, but the same
  // distance in metres, 1e4934, does not. The scale of 1:1 leaves the unit conversion as the sole
  // cause of the overflow.
  const Result r = Run({"--scale-distance", "-s", "1:1", "1e4931 km"});
  // The arguments were readable and the arithmetic failed, so the status is 1 and not the 2 of a
  // usage error.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // The whole error text is compared, which also rules out the hint to --help that usage errors
  // carry.
  EXPECT_EQ(r.err, "tarvenix-calc: Floating point overflow.\n");
}

// Follows one drawing through three routes: standard output, a file that already exists, and a
// file that is new. A last attempt uses a folder that cannot be written to because it is absent.
TEST_F(CalcTool, TheScaleRuleIsWrittenToStandardOutputOrAFile) {
  // Two scales in one call give two rules in one drawing. H0 is labelled with its name and ratio,
  // and 1:56 with the ratio alone.
  const Result shown = Run({"--scale-rule", "-s", "h0", "-s", "1:56", "--marks", "m", "--length", "10 cm"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_TRUE(shown.out.starts_with("<?xml")) << shown.out;
  EXPECT_TRUE(shown.out.ends_with("</svg>\n"));
  EXPECT_NE(shown.out.find(">H0 1:87 (m)</text>"), std::string::npos);
  EXPECT_NE(shown.out.find(">1:56 (m)</text>"), std::string::npos);

  // An existing file is replaced whole and keeps its mode; nothing else is left beside it.
  const fs::path file = File("rule.svg", "old contents");
  // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so a
  // replacement that forgot to carry the old mode over would be noticed.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const Result saved = Run({"--scale-rule", "-s", "h0", "--marks", "m", "--length", "10 cm", "-o", file.string()});
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  // The same command without -o serves as the reference: the file must match it byte for byte,
  // which also proves that none of the old contents remain.
  const Result one = Run({"--scale-rule", "-s", "h0", "--marks", "m", "--length", "10 cm"});
  EXPECT_EQ(ReadFile(file), one.out);
  // The mask keeps only the nine read, write and execute bits, so special bits such as
  // set-group-ID do not enter the comparison.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The long form with "=" must create a file that did not exist before.
  const Result other = Run({"--scale-rule", "-s", "h0", "--output=" + (file.parent_path() / "two.svg").string()});
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_TRUE(ReadFile(file.parent_path() / "two.svg").ends_with("</svg>\n"));
  // A temporary file named after its target would start with "rule.svg." or "two.svg.". The
  // trailing dot keeps the finished files themselves from matching.
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.starts_with("rule.svg.") || name.starts_with("two.svg.")) << "left behind: " << name;
  }

  // A folder that does not exist: the system's reason, and a fault.
  const Result refused = Run({"--scale-rule", "-s", "h0", "-o", (file.parent_path() / "no" / "rule.svg").string()});
  // A failed save counts as a fault with status 1, although unreadable input files end the tool
  // with 2.
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("No such file or directory"), std::string::npos) << refused.err;
}

// Looks for each question's form as plain text anywhere in the help, so the help's order may
// change, but a change of wording or spacing inside a form must be repeated here.
TEST_F(CalcTool, HelpNamesTheScaleQuestions) {
  const Result r = Run({"--help"});
  for (const char* form :
       {"--find-scale FULL MEASURED", "--speed --scale S DISTANCE TIME", "--time-for SPEED --scale S DISTANCE",
        "--froude --scale S SPEED", "--scale-distance --scale S FULL", "--rescale FROM TO",
        "--scale-area, --scale-volume, --scale-weight --scale S VALUE", "weight: g, kg, t, oz, lb",
        "--scale-rule --scale S [--scale S ...] [--marks ft|in|yd|m|cm]"}) {
    EXPECT_NE(r.out.find(form), std::string::npos) << form;
  }
}

}  // namespace
