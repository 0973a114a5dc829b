// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/named_scales.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace tarvenix {
namespace {

// The published ratios, written as the standards give them: 1:n, 1:n.5
// (as 10 / 10n+5), or x mm to the foot of 304.8 mm (as 10x / 3048).
struct Published {
  // Must match the name held in NamedScales exactly, capitals, blanks and brackets included.
  const char* name;
  ScaleFamily family;
  // Need not be in lowest terms: 10 / 225 gives 1:22.5 without a fraction.
  std::int64_t numerator;
  std::int64_t denominator;
};

constexpr ScaleFamily kRailway = ScaleFamily::kRailway;
constexpr ScaleFamily kKits = ScaleFamily::kKitsAndFigures;

// Rows stand in the order of NamedScales, because the first test pairs the two tables by index. A
// scale added there needs its row at the same place here.
constexpr Published kPublished[] = {
    {"Z", kRailway, 1, 220},                 // NEM 010
    {"N", kRailway, 1, 160},                 // NEM 010, NMRA
    {"N (Japan)", kRailway, 1, 150},         // Japanese N
    {"N (Britain)", kRailway, 1, 148},       // British N, 2.0625 mm to the foot, called 1:148
    {"TT", kRailway, 1, 120},                // NEM 010, NMRA
    {"H0", kRailway, 1, 87},                 // NEM 010
    {"H0 (3.5 mm/ft)", kRailway, 35, 3048},  // NMRA HO: 3.5 mm to the foot
    {"OO", kRailway, 40, 3048},              // 4 mm to the foot
    {"S", kRailway, 1, 64},                  // NEM 010; NMRA 3/16 inch to the foot
    {"O (America)", kRailway, 1, 48},        // NMRA: 1/4 inch to the foot
    {"O (Europe)", kRailway, 1, 45},         // NEM 010
    {"O (Britain)", kRailway, 70, 3048},     // 7 mm to the foot
    {"Gauge 1", kRailway, 1, 32},            // NEM 010 (I)
    {"G", kRailway, 10, 225},                // NEM 010 (IIm), 1:22.5
    {"1:6", kKits, 1, 6},
    {"1:12", kKits, 1, 12},
    {"1:16", kKits, 1, 16},
    {"1:24", kKits, 1, 24},
    {"1:32", kKits, 1, 32},
    {"1:35", kKits, 1, 35},
    {"1:48", kKits, 1, 48},
    {"1:72", kKits, 1, 72},
    {"1:96", kKits, 1, 96},
    {"1:144", kKits, 1, 144},
    {"1:192", kKits, 1, 192},
    {"1:200", kKits, 1, 200},
    {"1:350", kKits, 1, 350},
    {"1:400", kKits, 1, 400},
    {"1:700", kKits, 1, 700},
    {"1:1250", kKits, 1, 1250},
};

// Cross products avoid division and its rounding, so unreduced pairs match: 70 / 3048 equals 35 /
// 1524, both products being 106680.
bool SameRatio(std::int64_t n1, std::int64_t d1, std::int64_t n2, std::int64_t d2) { return n1 * d2 == n2 * d1; }

// "1:" and D / N rounded half up to at most three decimals, without
// trailing zeros: 3048 / 35 gives "1:87.086", 762 / 10 gives "1:76.2".
std::string ShownRatio(std::int64_t numerator, std::int64_t denominator) {
  // Counts half thousandths, then adds one and halves to round half up: 3048 / 35 gives 174171,
  // then 174172 / 2 = 87086. The numerator is the divisor and must not be zero.
  const std::int64_t thousandths = (denominator * 2000 / numerator + 1) / 2;
  std::string text = "1:" + std::to_string(thousandths / 1000);
  // Adding 1000 and dropping the first digit keeps leading zeros: a rest of 86 becomes 1086, then
  // "086".
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  // A whole ratio has lost all its zeros and gets no point: 72000 thousandths show as "1:72".
  if (!decimals.empty()) text += "." + decimals;
  return text;
}

TEST(NamedScales, HoldThePublishedRatiosInOrder) {
  // Stops the test on a mismatch, because the loop uses one index for both tables.
  ASSERT_EQ(NamedScales.size(), std::size(kPublished));
  for (std::size_t row = 0; row < NamedScales.size(); ++row) {
    const NamedScale& scale = NamedScales[row];
    const Published& published = kPublished[row];
    EXPECT_EQ(scale.name, published.name);
    EXPECT_EQ(scale.family, published.family) << published.name;
    EXPECT_TRUE(SameRatio(scale.numerator, scale.denominator, published.numerator, published.denominator))
        << published.name << ": " << scale.numerator << " / " << scale.denominator;
  }
}

TEST(NamedScales, ShowTheRatioTheirNumbersGive) {
  for (const NamedScale& scale : NamedScales) {
    EXPECT_GT(scale.numerator, 0) << scale.name;
    // The text is rebuilt from the row's own numbers, so a ratio changed without its text fails
    // here.
    EXPECT_EQ(scale.ratio, ShownRatio(scale.numerator, scale.denominator)) << scale.name;
  }
}

TEST(NamedScales, EveryNameWordAndAliasFindsItsOwnRow) {
  // Keys of the rows seen so far: a refused insert means that two spellings share a key.
  std::set<std::string> keys;
  for (const NamedScale& scale : NamedScales) {
    EXPECT_EQ(scale.word.find(' '), std::string_view::npos) << scale.word;
    // Compares addresses, so the lookup has to return the row inside NamedScales itself, not an
    // equal copy.
    EXPECT_EQ(NamedScaleByName(scale.name), &scale) << scale.name;
    EXPECT_EQ(NamedScaleByName(scale.word), &scale) << scale.word;
    EXPECT_TRUE(keys.insert(ScaleNameKey(scale.name)).second) << scale.name;
    const std::string wordKey = ScaleNameKey(scale.word);
    // A word may reduce to the same key as its row's name; inserting that key again would count as
    // a clash.
    if (wordKey != ScaleNameKey(scale.name)) {
      EXPECT_TRUE(keys.insert(wordKey).second) << scale.word;
    }
    for (const std::string_view alias : scale.aliases) {
      if (alias.empty()) continue;
      EXPECT_EQ(NamedScaleByName(alias), &scale) << alias;
      EXPECT_TRUE(keys.insert(ScaleNameKey(alias)).second) << alias;
    }
  }
}

TEST(NamedScales, NamesAreReadInAnyCaseWithOrWithoutBlanksAndBrackets) {
  struct Case {
    const char* typed;
    const char* name;  // nullptr: no scale
  };
  // H0 is also found when spelled with the letter O, and OO with zeros. A mere beginning such as
  // "H", or a name with more after it such as "n japan x", must find nothing.
  const Case cases[] = {
      {"h0", "H0"},
      {"HO", "H0"},
      {"ho", "H0"},
      {"OO", "OO"},
      {"00", "OO"},
      {"oo", "OO"},
      {"n (japan)", "N (Japan)"},
      {"n-japan", "N (Japan)"},
      {"NJAPAN", "N (Japan)"},
      {"N(Britain)", "N (Britain)"},
      {"n-uk", "N (Britain)"},
      {"h0-3.5mm", "H0 (3.5 mm/ft)"},
      {"HO 3.5mm", "H0 (3.5 mm/ft)"},
      {"o-britain", "O (Britain)"},
      {"7mm", "O (Britain)"},
      {"gauge 1", "Gauge 1"},
      {"G", "G"},
      {"1:72", "1:72"},
      {"", nullptr},
      {" ", nullptr},
      {"H", nullptr},
      {"h1", nullptr},
      {"n japan x", nullptr},
      {"1/72", nullptr},
  };
  for (const Case& c : cases) {
    const NamedScale* scale = NamedScaleByName(c.typed);
    if (c.name == nullptr) {
      EXPECT_EQ(scale, nullptr) << c.typed;
    } else {
      // Ends the test on a miss, since the next line reads through the pointer.
      ASSERT_NE(scale, nullptr) << c.typed;
      EXPECT_EQ(scale->name, c.name) << c.typed;
    }
  }
}

}  // namespace
}  // namespace tarvenix
