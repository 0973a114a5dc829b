// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scale questions on the host: the answers the window's dialogs
// and the tool give for the same question, and what the page shows while a
// field cannot be read.

#include "web/page_questions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarvenix::notation::ScaleRatio;
using tarvenix::web::FindScaleOnPage;
using tarvenix::web::RescaleOnPage;
using tarvenix::web::ScaleSpeedOnPage;
using tarvenix::web::SpeedHint;

constexpr char kNearestForm[] = "%1, difference %2 %";

TEST(PageQuestions, FindTheScale) {
  const struct {
    const char* full;
    const char* measured;
    const char* ratio;
    const char* nearest;
    const char* exact;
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
    const auto found = FindScaleOnPage("6655 mm", measured, kNearestForm);
    EXPECT_FALSE(found.readable) << measured;
    EXPECT_EQ(found.ratio, "") << measured;
    EXPECT_FALSE(found.namedRatio) << measured;
  }
}

TEST(PageQuestions, ScaleSpeed) {
  const auto answers = ScaleSpeedOnPage("1", "87", "3 m", "6 s", "80 km/h");
  EXPECT_EQ(answers.scale, (ScaleRatio{1, 87}));
  EXPECT_EQ(answers.fullSpeed, "156.600 km/h, 97.307 mph");
  EXPECT_EQ(answers.timeNeeded, "11.745 s");
  EXPECT_EQ(answers.scaleKm, "1 km = 1149.425 cm, 1 mi = 728.276 in");
  EXPECT_EQ(answers.hint, SpeedHint::kNone);
  // What cannot be read names itself; the scale fields must hold a scale.
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3", "6 s", "").hint, SpeedHint::kDistance);
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3 m", "6", "").hint, SpeedHint::kTime);
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3 m", "6 s", "80").hint, SpeedHint::kSpeed);
  EXPECT_EQ(ScaleSpeedOnPage("1", "87", "3 m", "6 s", "80").fullSpeed, "156.600 km/h, 97.307 mph");
  for (const auto& [numerator, denominator] : {std::pair{"0", "87"}, {"1", ""}, {"x", "87"}}) {
    const auto none = ScaleSpeedOnPage(numerator, denominator, "3 m", "6 s", "80 km/h");
    EXPECT_FALSE(none.scale) << numerator << " / " << denominator;
    EXPECT_EQ(none.fullSpeed, "") << numerator << " / " << denominator;
    EXPECT_EQ(none.scaleKm, "") << numerator << " / " << denominator;
  }
}

TEST(PageQuestions, Rescale) {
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

}  // namespace
