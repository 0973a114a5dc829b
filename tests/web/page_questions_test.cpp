// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scale questions on the host: the answers the window's dialogs
// and the tool give for the same question, and what the page shows while a
// field cannot be read; the scale rule as the tool draws it.

#include "web/page_questions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "notation/scale_rule.h"

namespace {

using tarvenix::notation::ScaleRatio;
using tarvenix::web::FindScaleOnPage;
using tarvenix::web::RescaleOnPage;
using tarvenix::web::RuleHint;
using tarvenix::web::ScaledMeasureOnPage;
using tarvenix::web::ScaleRuleOnPage;
using tarvenix::web::ScaleSpeedOnPage;
using tarvenix::web::SpeedHint;

// %1 takes the nearest named scale and %2 the signed difference in percent. The expected nearest
// texts below are this form filled in, so a change here has to be made there too.
constexpr char kNearestForm[] = "%1, difference %2 %";

TEST(PageQuestions, FindTheScale) {
  // First case: 6655 / 92.5 = 71.946, which lies (71.946 - 72) / 72 = -0.075 % from 1:72. The
  // difference is negative when the ratio found has the smaller denominator. The exact form is the
  // measured length over the full one in whole numbers and lowest terms: 92.5 / 6655 = 925 / 66550
  // = 37 / 2662. With mixed units both lengths are first brought to one unit: 66 ft is 792 in, and
  // 792 / 9.1 = 87.033.
  const struct {
    const char* full;
    const char* measured;
    const char* ratio;
    const char* nearest;
    const char* exact;
    // The scale the nearest text names, as numbers. The third case shows that it need not be
    // close: 1:333.333 still gets 1:350, almost 5 % away.
    ScaleRatio named;
  } cases[] = {
      {"6655 mm", "92.5 mm", "1 : 71.946", "1:72, difference -0.075 %", "37 / 2662", {1, 72}},
      {"66 ft", "9.1 in", "1 : 87.033", "H0 (1:87), difference 0.038 %", "91 / 7920", {1, 87}},
      {"1 m", "3 mm", "1 : 333.333", "1:350, difference -4.762 %", "3 / 1000", {1, 350}},
  };
  for (const auto& c : cases) {
    const auto found = FindScaleOnPage(c.full, c.measured, kNearestForm);
    EXPECT_TRUE(found.readable) << c.full;
    EXPECT_EQ(found.ratio, c.ratio) << c.full;
    EXPECT_EQ(found.nearest, c.nearest) << c.full;
    EXPECT_EQ(found.exact, c.exact) << c.full;
    EXPECT_EQ(found.namedRatio, c.named) << c.full;
  }
  // A length without its unit, zero or negative: nothing to answer.
  for (const char* measured : {"92.5", "0 mm", "-3 mm", ""}) {
    // The full length is a good one here, so the measured length alone makes the question
    // unreadable. Both the text and the optional scale must then be empty, with nothing left over
    // for the page to show.
    const auto found = FindScaleOnPage("6655 mm", measured, kNearestForm);
    EXPECT_FALSE(found.readable) << measured;
    EXPECT_EQ(found.ratio, "") << measured;
    EXPECT_FALSE(found.namedRatio) << measured;
  }
}

TEST(PageQuestions, ScaleSpeed) {
  // 3 m in 6 s is 0.5 m/s or 1.8 km/h on the model, and 1.8 x 87 = 156.6 km/h at full size. The
  // other way, 80 km/h is 22.222 m/s, at scale 0.2554 m/s, so 3 m take 11.745 s. A scale kilometre
  // is 100000 cm / 87 = 1149.425 cm.
  const auto answers = ScaleSpeedOnPage("1", "87", "3 m", "6 s", "80 km/h");
  EXPECT_EQ(answers.scale, (ScaleRatio{1, 87}));
  EXPECT_EQ(answers.fullSpeed, "156.600 km/h, 97.307 mph");
  EXPECT_EQ(answers.timeNeeded, "11.745 s");
  EXPECT_EQ(answers.scaleKm, "1 km = 1149.425 cm, 1 mi = 728.276 in");
  EXPECT_EQ(answers.hint, SpeedHint::kNone);
  // What cannot be read names itself; the scale fields must hold a scale.
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3", "6 s", "").hint, SpeedHint::kDistance);
  // The speed field is empty as well, yet the hint names the time.
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3 m", "6", "").hint, SpeedHint::kTime);
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3 m", "6 s", "80").hint, SpeedHint::kSpeed);
  // A speed that cannot be read costs only its own answer: the full-size speed comes from the
  // scale, the distance and the time, and stays on the page.
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3 m", "6 s", "80").fullSpeed, "156.600 km/h, 97.307 mph");
  // The first element spells out std::pair because the type of a braced list is deduced from it;
  // the bare braces after it could not supply one.
  for (const auto& [numerator, denominator] : {std::pair{"0", "87"}, {"1", ""}, {"x", "87"}}) {
    const auto none = ScaleSpeedOnPage(numerator, denominator, "3 m", "6 s", "80 km/h");
    EXPECT_FALSE(none.scale) << numerator << " / " << denominator;
    EXPECT_EQ(none.fullSpeed, "") << numerator << " / " << denominator;
    EXPECT_EQ(none.scaleKm, "") << numerator << " / " << denominator;
  }
}

TEST(PageQuestions, Rescale) {
  // The percentage is the old denominator over the new one: 48 / 20.3 = 236.453 %, and H0 to OO is
  // 87 / 76.2 = 114.173 %. A value above 100 % means the model has to grow.
  const struct {
    const char* from;
    const char* to;
    bool readable;
    const char* percent;
  } cases[] = {
      {"1:48", "1:20.3", true, "236.453 %"}, {"H0", "OO", true, "114.173 %"},
      {"1/72", "1/48", true, "150.000 %"},   {"1:", "1:48", false, ""},
      {"-1:48", "1:48", false, ""},
  };
  for (const auto& c : cases) {
    const auto answers = RescaleOnPage(c.from, c.to);
    EXPECT_EQ(answers.readable, c.readable) << c.from << " to " << c.to;
    EXPECT_EQ(answers.percent, c.percent) << c.from << " to " << c.to;
  }
}

// Areas, volumes and weights as tarvenix-calc --scale-area, --scale-volume
// and --scale-weight answer them (with --to and --reverse).
TEST(PageQuestions, ScaledMeasures) {
  // The scale factor is squared for areas and cubed for volumes and weights: 16.2 / 6² = 0.450 and
  // 850 / 6³ = 3.935. Going back from the rounded 3.935 kg gives 3.935 x 216 = 849.960 kg, not
  // 850. With an empty output unit the answer keeps the unit of the value.
  const struct {
    const char* measure;
    const char* denominator;
    const char* value;
    const char* output;
    // False divides by the scale factor, true multiplies by it.
    bool toFullSize;
    const char* answer;
  } cases[] = {
      {"weight", "6", "850 kg", "", false, "3.935 kg"},    {"weight", "6", "850 kg", "g", false, "3935.185 g"},
      {"weight", "6", "3.935 kg", "", true, "849.960 kg"}, {"area", "6", "16.2 m²", "", false, "0.450 m²"},
      {"area", "6", "16.2m2", "m²", false, "0.450 m²"},    {"volume", "87", "2 ft³", "cm³", false, "0.086 cm³"},
  };
  for (const auto& c : cases) {
    const auto answers = ScaledMeasureOnPage(c.measure, "1", c.denominator, c.value, c.output, c.toFullSize);
    EXPECT_TRUE(answers.readable) << c.value;
    EXPECT_EQ(answers.answer, c.answer) << c.value << " to " << c.output;
    EXPECT_EQ(answers.error, "") << c.value;
  }
  // A value without its unit, with another measure's unit, below zero; an
  // output unit of another measure; no scale in the fields: no answer.
  for (const auto& [measure, value, output] : {std::array<const char*, 3>{"weight", "850", ""},
                                               {"weight", "850 m²", ""},
                                               {"weight", "-1 kg", ""},
                                               {"weight", "850 kg", "m²"},
                                               {"length", "850 kg", ""}}) {
    // The scale 1:6 is valid in all of these, so the refusal comes from the measure, the value or
    // the output unit.
    const auto answers = ScaledMeasureOnPage(measure, "1", "6", value, output, false);
    EXPECT_FALSE(answers.readable) << measure << " " << value << " to " << output;
    EXPECT_EQ(answers.answer, "") << measure << " " << value << " to " << output;
  }
  // A zero numerator and an empty denominator are no scale, even with a value that reads well.
  EXPECT_FALSE(ScaledMeasureOnPage("weight", "0", "6", "850 kg", "", false).readable);
  EXPECT_EQ(ScaledMeasureOnPage("weight", "1", "", "850 kg", "", false).answer, "");
}

// The tool's drawing: tarvenix-calc --scale-rule -s S --marks M --length L
// --row-length "180 mm" writes RuleSvg(DrawRules(layout, 180 mm)).
std::string ToolsRule(tarvenix::notation::ScaleRatio scale, std::string_view marks, std::int64_t micrometres) {
  // The unit lookup is dereferenced unchecked, so marks must be a name it knows. If no layout
  // comes back, the placeholder text returned below makes the comparison with the page's SVG fail
  // instead of reading an empty result.
  auto result = tarvenix::notation::LayOutRule(scale, *tarvenix::notation::RuleMarkUnitByName(marks), micrometres);
  if (!result.layout) return "(none)";
  const std::array<tarvenix::notation::RuleLayout, 1> rules = {*result.layout};
  return tarvenix::notation::RuleSvg(tarvenix::notation::DrawRules(rules, 180'000));
}

TEST(PageQuestions, ScaleRuleIsTheToolsDrawing) {
  // The micrometres are the length text converted by hand, so the tool's side does not depend on
  // how the page reads lengths: 7 in x 25.4 = 177.8 mm = 177800. A ratio needs whole numbers,
  // hence 10 / 203 for 1:20.3. The titles show that 1:87 is given its name H0 and that FT is
  // written as ft. 10 mm and 2000 mm are the shortest and longest lengths accepted.
  const struct {
    const char* scale;
    ScaleRatio ratio;
    const char* marks;
    const char* length;
    std::int64_t micrometres;
    const char* title;
  } cases[] = {
      {"H0", {1, 87}, "ft", "180 mm", 180'000, "H0 1:87 (ft)"},
      {"1:87", {1, 87}, "FT", "200 mm", 200'000, "H0 1:87 (ft)"},
      {"1/48", {1, 48}, "in", "7 in", 177'800, "O (America) 1:48 (in)"},
      {"1:20.3", {10, 203}, "yd", "1 m", 1'000'000, "1:20.3 (yd)"},
      {"1:72", {1, 72}, "m", "12.5 cm", 125'000, "1:72 (m)"},
      {"1:1", {1, 1}, "cm", "2000 mm", 2'000'000, "1:1 (cm)"},
      {"1:1", {1, 1}, "cm", "10 mm", 10'000, "1:1 (cm)"},
  };
  for (const auto& c : cases) {
    const auto answers = ScaleRuleOnPage(c.scale, c.marks, c.length);
    EXPECT_EQ(answers.hint, RuleHint::kNone) << c.scale << " " << c.length;
    EXPECT_EQ(answers.svg, ToolsRule(c.ratio, c.marks, c.micrometres)) << c.scale << " " << c.length;
    // Searching backwards from position 0 can match only at the start, so this checks that the SVG
    // begins with the XML declaration.
    EXPECT_EQ(answers.svg.rfind("<?xml", 0), 0u) << c.scale << " " << c.length;
    EXPECT_NE(answers.svg.find(c.title), std::string::npos) << c.scale << ": " << answers.title;
  }
  // 200 mm is drawn in two rows, the second 20 mm long.
  const auto twoRows = ScaleRuleOnPage("H0", "ft", "200 mm");
  // A page that ignored the length or cut it off at one row would give the 180 mm drawing for 200
  // mm as well.
  EXPECT_NE(twoRows.svg, ToolsRule({1, 87}, "ft", 180'000));
  EXPECT_NE(twoRows.svg, ScaleRuleOnPage("H0", "ft", "180 mm").svg);
}

TEST(PageQuestions, ScaleRuleSaysWhatKeepsItFromBeingDrawn) {
  // 9.999 mm and 2000.001 mm lie just outside the limits that the test above accepts. At 1:100000
  // a centimetre shrinks to 0.0001 mm, so every field reads well but the marks cannot be told
  // apart.
  const struct {
    const char* scale;
    const char* marks;
    const char* length;
    RuleHint hint;
  } cases[] = {
      {"1:", "ft", "180 mm", RuleHint::kScale},         {"", "ft", "180 mm", RuleHint::kScale},
      {"H0", "mi", "180 mm", RuleHint::kMarks},         {"H0", "", "180 mm", RuleHint::kMarks},
      {"H0", "ft", "180", RuleHint::kLength},           {"H0", "ft", "12,5 cm", RuleHint::kLength},
      {"H0", "ft", "9.999 mm", RuleHint::kLength},      {"H0", "ft", "2000.001 mm", RuleHint::kLength},
      {"H0", "ft", "-180 mm", RuleHint::kLength},       {"H0", "ft", "1e6000 mm", RuleHint::kLength},
      {"1:100000", "cm", "100 mm", RuleHint::kTooFine},
  };
  for (const auto& c : cases) {
    const auto answers = ScaleRuleOnPage(c.scale, c.marks, c.length);
    EXPECT_EQ(answers.hint, c.hint) << c.scale << " " << c.marks << " " << c.length;
    EXPECT_EQ(answers.svg, "") << c.scale << " " << c.marks << " " << c.length;
  }
}

}  // namespace
