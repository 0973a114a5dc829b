// SPDX-License-Identifier: GPL-3.0-or-later
// The scale questions in process: the figures modellers ask for, the
// readers of scales, times, speeds and distances, and the answer lines.

#include "notation/scale_questions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/extended.h"
#include "core/format_fixed3.h"
#include "core/named_scales.h"
#include "notation/quantity_units.h"
#include "notation/scale_answers.h"
#include "notation/scale_rule.h"
#include "notation/scale_text.h"

namespace {

using tarvenix::Error;
using tarvenix::Extended;
using tarvenix::FormatFixed3;
using tarvenix::FpuScope;
using tarvenix::NamedScaleByName;
using tarvenix::UnitByName;
using namespace tarvenix::notation;

// Opens its own scope, so it can be called before or inside a caller's scope. An unreadable text
// is recorded as a failure and gives a default length, which lets the test go on.
Length L(std::string_view text) {
  FpuScope scope;
  const auto length = ReadLength(text);
  EXPECT_TRUE(length.has_value()) << text;
  return length.value_or(Length{});
}

// Needs no FPU scope here, and like L records a failure and falls back to a default value.
ScaleRatio S(std::string_view text) {
  const auto scale = ReadScale(text);
  EXPECT_TRUE(scale.has_value()) << text;
  return scale.value_or(ScaleRatio{});
}

std::string FindScaleLine(const std::vector<std::string_view>& texts, bool valuesOnly = false) {
  std::vector<LengthPair> pairs;
  // The texts go in twos, full size first and then measured; a text left over without a partner is
  // dropped.
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) pairs.push_back({L(texts[i]), L(texts[i + 1])});
  FpuScope scope;
  return FindScaleAnswer(FindScale(pairs), valuesOnly);
}

// One set of lengths with both forms of its answer. The values form has the same figures in the
// same order but names the scale by its short key, "h0" for "H0 (1:87)", and leaves out the word
// "distorted".
struct FindCase {
  std::vector<std::string_view> lengths;  // full, measured, full, measured, ...
  std::string_view line;
  std::string_view values;
};

TEST(FindScale, GivesTheRatioTheNearestNamedScaleAndTheExactFraction) {
  // In the first row 6655 / 92.5 = 71.946, which is 0.075 % below 72, and 92.5 / 6655 = 925 /
  // 66550 reduces to 37 / 2662. With several pairs the ratio is that of the sums: (20116.8 +
  // 3962.4) mm / 152 mm = 158.416, not the mean of the two ratios. The spread is measured against
  // the smallest ratio: (165.100 - 157.163) / 157.163 = 5.051 %.
  const FindCase cases[] = {
      {{"6655 mm", "92.5 mm"}, "1 : 71.946, nearest 1:72, -0.075 %, exact 37 / 2662", "71.946 1:72 -0.075 37 2662"},
      {{"20 m", "229.885 mm"},
       "1 : 87.000, nearest H0 (1:87), 0.000 %, exact 45977 / 4000000",
       "87.000 h0 0.000 45977 4000000"},
      {{"66 ft", "128 mm"}, "1 : 157.163, nearest N (1:160), -1.773 %, exact 80 / 12573", "157.163 n -1.773 80 12573"},
      {{"1 ft", "4 mm"}, "1 : 76.200, nearest OO (1:76.2), 0.000 %, exact 5 / 381", "76.200 oo 0.000 5 381"},
      {{"10 in", "10 in"}, "1 : 1.000, nearest 1:6, -83.333 %, exact 1 / 1", "1.000 1:6 -83.333 1 1"},
      {{"35 cm", "1 cm"}, "1 : 35.000, nearest 1:35, 0.000 %, exact 1 / 35", "35.000 1:35 0.000 1 35"},
      // The same dimension measured twice, alike: no spread, not distorted.
      {{"6655 mm", "92.5 mm", "6655 mm", "92.5 mm"},
       "1 : 71.946, nearest 1:72, -0.075 %, exact 37 / 2662, smallest 1 : 71.946, largest 1 : 71.946, spread 0.000 %",
       "71.946 1:72 -0.075 37 2662 71.946 71.946 0.000"},
      // Two dimensions that disagree: a distorted plan.
      {{"66 ft", "128 mm", "13 ft", "24 mm"},
       "1 : 158.416, nearest N (1:160), -0.990 %, exact 190 / 30099, smallest 1 : 157.163, largest 1 : 165.100, "
       "spread 5.051 %, distorted",
       "158.416 n -0.990 190 30099 157.163 165.100 5.051"},
      // Feet and inches, and an enlargement: 66 in = 1676.4 mm against
      // 2000 mm, 20000 / 16764 reduced.
      {{"5' 6\"", "2 m"}, "1 : 0.838, nearest 1:6, -86.030 %, exact 5000 / 4191", "0.838 1:6 -86.030 5000 4191"},
  };
  for (const FindCase& c : cases) {
    EXPECT_EQ(FindScaleLine(c.lengths), c.line) << c.lengths[0];
    EXPECT_EQ(FindScaleLine(c.lengths, true), c.values) << c.lengths[0];
  }
}

TEST(FindScale, OnePairWithinOnePercentIsNotDistortedAndTwoApartAre) {
  // Ratios of 100 and 101 are exactly one percent apart, which still passes as undistorted; 101.1
  // in the next list makes it 1.1 %.
  const std::vector<std::string_view> close = {"100 mm", "1 mm", "101 mm", "1 mm"};
  const std::vector<std::string_view> apart = {"100 mm", "1 mm", "101.1 mm", "1 mm"};
  for (const auto& [texts, distorted] : {std::pair{close, false}, std::pair{apart, true}}) {
    std::vector<LengthPair> pairs;
    for (std::size_t i = 0; i < texts.size(); i += 2) pairs.push_back({L(texts[i]), L(texts[i + 1])});
    FpuScope scope;
    EXPECT_EQ(Distorted(FindScale(pairs)), distorted) << texts[2];
  }
}

TEST(FindScale, AZeroMeasuredLengthIsADivisionByZero) {
  // The second field of a length is its unit's index, 0 for millimetres.
  const std::vector<LengthPair> pairs = {{L("1 m"), Length{Extended(0), 0}}};
  FpuScope scope;
  EXPECT_THROW(FindScale(pairs), Error);
}

TEST(FindScale, NoExactFractionWhenTheSmallerLengthVanishesBesideTheLarger) {
  // 10^12 mm against 10^-3 mm: no power of ten brings both into the fields.
  std::vector<LengthPair> pairs = {{Length{Extended(1'000'000'000'000), 0}, L("0.001 mm")}};
  FpuScope scope;
  const ScaleFinding finding = FindScale(pairs);
  EXPECT_FALSE(finding.exact.has_value());
  // The ratio is 10^12 / 10^-3 = 10^15, and its distance from 1250 is (10^15 - 1250) / 1250 =
  // 79999999999900 %. Two dashes stand for the missing numerator and denominator, so the number of
  // columns stays the same.
  EXPECT_EQ(FindScaleAnswer(finding, true), "1000000000000000.000 1:1250 79999999999900.000 - -");
}

std::string Speed(std::string_view distance, std::string_view time, std::string_view scale, bool valuesOnly) {
  FpuScope scope;
  return SpeedAnswer(FullSizeSpeed(L(distance), *ReadTime(time), S(scale)), valuesOnly);
}

// Takes the scale before the distance, while SecondsFor wants them the other way round. 80 km/h
// over 5 m in H0 is 435 m at 22.222 m/s, which gives 19.575 s.
std::string TimeFor(std::string_view speed, std::string_view scale, std::string_view distance) {
  FpuScope scope;
  return SecondsAnswer(SecondsFor(*ReadSpeed(speed), L(distance), S(scale)), false);
}

std::string Distance(std::string_view full, std::string_view scale) {
  FpuScope scope;
  const auto distance = ReadFullDistance(full);
  EXPECT_TRUE(distance.has_value()) << full;
  // The model distance is worked out from the full one separately for each unit: 1 km / 87 is
  // 1149.425 cm and 452.530 in.
  return ModelDistanceAnswer(ModelDistance(*distance, S(scale), *UnitByName("cm")),
                             ModelDistance(*distance, S(scale), *UnitByName("in")), false);
}

std::string Froude(std::string_view speed, std::string_view scale) {
  FpuScope scope;
  const auto read = ReadSpeed(speed);
  // The answer keeps the unit the speed was given in. The value is divided by the square root of
  // the scale, so 20 km/h at 1:100 becomes 20 / 10 = 2 km/h.
  return FroudeAnswer(FroudeSpeed(read->value, S(scale)), *read->unit, false);
}

std::string Rescale(std::string_view from, std::string_view to) {
  FpuScope scope;
  // The percentage is how much to enlarge or shrink a drawing: from 1:72 to 1:35 it is 72 / 35 =
  // 205.714 %, and the other way 48.611 %.
  return RescaleAnswer(RescalePercent(S(from), S(to)), false);
}

TEST(ScaleSpeed, GivesTheFiguresModellersAskFor) {
  EXPECT_EQ(Speed("3 m", "6 s", "h0", false), "156.600 km/h, 97.307 mph");
  EXPECT_EQ(Speed("3 m", "6 s", "h0", true), "156.600 97.307");
  // The first question again in other units, which must give the same answer.
  EXPECT_EQ(Speed("300 cm", "0.1 min", "1:87", false), "156.600 km/h, 97.307 mph");
  EXPECT_EQ(Speed("10 ft", "1 min", "1:160", false), "29.261 km/h, 18.182 mph");
  // 0.9144 m in an hour is 0.0009 km/h and 0.0006 mph; both round up to the last decimal shown.
  EXPECT_EQ(Speed("1 yd", "1 h", "1:1", false), "0.001 km/h, 0.001 mph");
  EXPECT_EQ(Speed("0 m", "1 s", "h0", false), "0.000 km/h, 0.000 mph");
  EXPECT_EQ(TimeFor("80 km/h", "h0", "5 m"), "19.575 s");
  EXPECT_EQ(TimeFor("50 mph", "n", "10 ft"), "21.818 s");  // 487680 mm at 22352 mm/s
  EXPECT_EQ(TimeFor("10 m/s", "1:10", "1 m"), "1.000 s");
  EXPECT_EQ(TimeFor("88 ft/s", "1:72", "1 ft"), "0.818 s");  // 21945.6 mm at 26822.4 mm/s
  EXPECT_EQ(Distance("1 km", "h0"), "1149.425 cm, 452.530 in");
  EXPECT_EQ(Distance("1 mi", "n"), "1005.840 cm, 396.000 in");
  EXPECT_EQ(Distance("1 miles", "N"), "1005.840 cm, 396.000 in");
  EXPECT_EQ(Distance("100 m", "1:100"), "100.000 cm, 39.370 in");
  EXPECT_EQ(Froude("88 ft/s", "1:72"), "10.371 ft/s");
  EXPECT_EQ(Froude("20 km/h", "1:100"), "2.000 km/h");
  EXPECT_EQ(Froude("30 mph", "1:2"), "21.213 mph");
  EXPECT_EQ(Froude("0 m/s", "1:72"), "0.000 m/s");
  EXPECT_EQ(Rescale("1:72", "1:35"), "205.714 %");
  EXPECT_EQ(Rescale("1:48", "1:20.3"), "236.453 %");
  EXPECT_EQ(Rescale("1:35", "1:72"), "48.611 %");
  EXPECT_EQ(Rescale("h0", "oo"), "114.173 %");
  EXPECT_EQ(Rescale("1/1", "1:1"), "100.000 %");
}

// The ratio matters only where the text reads; refused texts leave it empty.
struct ScaleTextCase {
  std::string_view text;
  bool reads;
  ScaleRatio ratio;
};

TEST(ReadScale, TakesNamesWholeNumbersAndDecimalsExactly) {
  // Decimals become whole numbers, never rounded ones: 1:76.2 is 10 / 762, or 5 / 381. Each side
  // may reach 2147483647, the largest signed 32-bit number; one more is refused. Zero, signs,
  // exponents and a second decimal sign are refused as well.
  const ScaleTextCase cases[] = {
      {"1:72", true, {1, 72}},
      {"1/50", true, {1, 50}},
      {" 100 / 700 ", true, {100, 700}},
      {"H0", true, {1, 87}},
      {"oo", true, {10, 762}},
      {"n-japan", true, {1, 150}},
      {"1:20.3", true, {10, 203}},
      {"1:76.2", true, {5, 381}},
      // The decimal comma German and Polish write, read as the point.
      {"1:76,2", true, {5, 381}},
      {"1 : 20,3", true, {10, 203}},
      {"1,5/100", true, {3, 200}},
      {"1:7,2", true, {5, 36}},  // not the kit scale 1:72, whose name key it shares
      {"1:7,2,1", false, {}},
      {"1:7.2,1", false, {}},
      {"1.5:100", true, {3, 200}},
      {"1:87.086", true, {500, 43543}},
      {"1:2147483647", true, {1, 2147483647}},
      {"1:2147483648", false, {}},
      {"0:5", false, {}},
      {"1:0", false, {}},
      {"-1:72", false, {}},
      {"1:72:3", false, {}},
      {"1:", false, {}},
      {"72", false, {}},
      {"1:7e2", false, {}},
      {"1:0.0000000001", false, {}},
      {"", false, {}},
      {"1:99999999999999999999", false, {}},
  };
  for (const ScaleTextCase& c : cases) {
    const auto read = ReadScale(c.text);
    EXPECT_EQ(read.has_value(), c.reads) << c.text;
    // Where the outcome is not the expected one, the check above has already failed and there is
    // nothing to compare.
    if (read && c.reads) {
      EXPECT_EQ(*read, c.ratio) << c.text;
    }
  }
}

TEST(ReadRuleLength, TakesALengthWithItsUnitInWholeMicrometres) {
  struct Case {
    std::string_view text;
    // The comma counts as a decimal sign only when this is set; "180,5 mm" is tried both ways.
    bool decimalComma;
    std::optional<std::int64_t> micrometres;
  };
  // Zero and no value are different results: 0.0004 mm is read and rounds to 0, while "0 mm" is
  // refused. A length far beyond the limit comes back as one micrometre over it, so it can still
  // be told apart as too long.
  const Case cases[] = {
      {"300 mm", false, 300'000},
      {"12 in", false, 304'800},
      {"7.5 cm", false, 75'000},
      {"0.0004 mm", false, 0},  // rounds to nothing; LayOutRule refuses it as too short
      {"180,5 mm", true, 180'500},
      {"180,5 mm", false, std::nullopt},
      {"300", false, std::nullopt},
      {"0 mm", false, std::nullopt},
      {"-5 mm", false, std::nullopt},
      {"1 km", false, std::nullopt},
      {"1e9 m", false, kLongestRuleMicrometres + 1},
  };
  for (const Case& c : cases) {
    FpuScope scope;
    EXPECT_EQ(ReadRuleLength(c.text, c.decimalComma), c.micrometres) << c.text;
  }
}

struct QuantityCase {
  std::string_view text;
  std::string_view unit;  // empty: not read
  // The number in the unit that was written, not converted: "2 H" gives 2.000 with the unit h, not
  // 7200 seconds.
  std::string_view value;
};

TEST(ReadQuantities, TimesAndSpeedsWithTheirUnits) {
  const QuantityCase times[] = {
      {"6 s", "s", "6.000"},
      {"6s", "s", "6.000"},
      {"1.5 min", "min", "1.500"},
      {"2 H", "h", "2.000"},
      {"3 seconds", "s", "3.000"},
      {"1e1 s", "s", "10.000"},
      {" 4 hours ", "h", "4.000"},
      {"6", "", ""},
      {"6 ms", "", ""},
      {"s", "", ""},
      {"6 s s", "", ""},
      {"six s", "", ""},
  };
  // One scope serves both tables, the reading as well as the formatting of the values.
  FpuScope scope;
  for (const QuantityCase& c : times) {
    const auto read = ReadTime(c.text);
    EXPECT_EQ(read.has_value(), !c.unit.empty()) << c.text;
    if (read && !c.unit.empty()) {
      EXPECT_EQ(read->unit->abbreviation, c.unit) << c.text;
      EXPECT_EQ(FormatFixed3(read->value), c.value) << c.text;
    }
  }
  // Other spellings come back under one abbreviation: KPH as km/h and fps as ft/s. A plain length
  // such as "80 km" is not a speed.
  const QuantityCase speeds[] = {
      {"80 km/h", "km/h", "80.000"}, {"80km/h", "km/h", "80.000"},
      {"80 KPH", "km/h", "80.000"},  {"50 mph", "mph", "50.000"},
      {"2.5 m/s", "m/s", "2.500"},   {"88 ft/s", "ft/s", "88.000"},
      {"88 fps", "ft/s", "88.000"},  {"80 km", "", ""},
      {"80 km/s", "", ""},           {"80", "", ""},
  };
  for (const QuantityCase& c : speeds) {
    const auto read = ReadSpeed(c.text);
    EXPECT_EQ(read.has_value(), !c.unit.empty()) << c.text;
    if (read && !c.unit.empty()) {
      EXPECT_EQ(read->unit->abbreviation, c.unit) << c.text;
      EXPECT_EQ(FormatFixed3(read->value), c.value) << c.text;
    }
  }
}

TEST(ReadQuantities, LengthsNeedTheirUnitAndDistancesMayBeLong) {
  FpuScope scope;
  EXPECT_TRUE(ReadLength("92.5 mm").has_value());
  EXPECT_TRUE(ReadLength("5' 6\"").has_value());
  EXPECT_FALSE(ReadLength("92.5").has_value());
  EXPECT_FALSE(ReadLength("92.5 mn").has_value());
  // Only the quantity itself may stand in the text; a label before it makes it unreadable.
  EXPECT_FALSE(ReadLength("Hull: 92.5 mm").has_value());
  EXPECT_FALSE(ReadLength("").has_value());
  const auto km = ReadFullDistance("2.5 km");
  ASSERT_TRUE(km.has_value());
  // Kilometres and miles are reported through longUnit. Units that ordinary lengths also have
  // leave it null and set the unit index instead, as the metres below show.
  EXPECT_EQ(km->longUnit->abbreviation, "km");
  const auto mile = ReadFullDistance("1 Mile");
  ASSERT_TRUE(mile.has_value());
  EXPECT_EQ(mile->longUnit->abbreviation, "mi");
  const auto metres = ReadFullDistance("100 m");
  ASSERT_TRUE(metres.has_value());
  EXPECT_EQ(metres->longUnit, nullptr);
  EXPECT_EQ(metres->unit, *UnitByName("m"));
  EXPECT_FALSE(ReadFullDistance("1 kmi").has_value());
  EXPECT_FALSE(ReadFullDistance("km").has_value());
}

TEST(FindScale, LengthsNearTheTopOfTheRangeGiveNoExactFractionAndNoFault) {
  FpuScope scope;
  // These lengths lie far beyond the range of a double, whose largest value is about 1.8e308, but
  // within extended precision. Their ratio is an ordinary 10^4000 / 10^3998 = 100.
  const std::vector<LengthPair> pairs = {{L("1e4000 mm"), L("1e3998 mm")}};
  // Declared outside the EXPECT_NO_THROW statement so that the checks after it can still use the
  // result.
  ScaleFinding finding;
  EXPECT_NO_THROW(finding = FindScale(pairs));
  EXPECT_FALSE(finding.exact.has_value());
  EXPECT_EQ(FormatFixed3(finding.ratio), "100.000");
}

TEST(FindScale, TheNearestNamedScaleIsTheFirstOfEqualRatios) {
  // 1:48 is both O (America) and the kit scale 1:48: the railway row comes first.
  FpuScope scope;
  const std::vector<LengthPair> pairs = {{L("48 m"), L("1 m")}};
  // Compares with the very row found by name, since the ratio alone could not tell the two 1:48
  // entries apart.
  EXPECT_EQ(FindScale(pairs).nearest, NamedScaleByName("O (America)"));
}

}  // namespace
