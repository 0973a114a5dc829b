#include "core/units.h"

#include <gtest/gtest.h>

namespace tarvenix {
namespace {

TEST(Units, FindsAUnitByAbbreviationOrEnglishNameInAnyCase) {
  struct Case {
    const char* name;
    std::optional<UnitIndex> unit;
  };
  const Case cases[] = {{"mm", 0},
                        {"MILLIMETRES", 0},
                        {"Millimeter", 0},
                        {"cm", 1},
                        {"Centimetres", 1},
                        {"m", 2},
                        {"metre", 2},
                        {"Meters", 2},
                        {"IN", 3},
                        {"inch", 3},
                        {"inches", 3},
                        {"Ft", 4},
                        {"foot", 4},
                        {"feet", 4},
                        {"yd", 5},
                        {"Yard", 5},
                        {"YARDS", 5},
                        {"", std::nullopt},
                        {"mm ", std::nullopt},
                        {"inchs", std::nullopt},
                        {"kilometre", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(UnitByName(c.name), c.unit) << c.name;
}

TEST(Units, TheCatalogueAndTheLanguageRowsShareTheAbbreviations) {
  for (const auto& row : UnitTable) {
    for (std::size_t i = 0; i < kUnits.size(); ++i) EXPECT_EQ(row[i].abbreviation, kUnits[i].abbreviation);
  }
  EXPECT_EQ(AcceptedUnitNames().substr(0, 26), "mm (millimetre, millimetre");
}

}  // namespace
}  // namespace tarvenix
