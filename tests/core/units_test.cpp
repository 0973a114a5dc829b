// SPDX-License-Identifier: GPL-3.0-or-later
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
                        {"parsec", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(UnitByName(c.name), c.unit) << c.name;
}

// Every name of every row leads back to its own row, so no two units share
// a name, and every unit is listed among the accepted names.
TEST(Units, EveryNameInTheCatalogueFindsItsOwnUnit) {
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    const UnitDefinition& unit = kUnits[i];
    EXPECT_EQ(UnitByName(unit.abbreviation), static_cast<UnitIndex>(i)) << unit.abbreviation;
    for (const std::string_view name : unit.names) {
      if (name.empty()) continue;
      EXPECT_EQ(UnitByName(name), static_cast<UnitIndex>(i)) << name;
    }
    EXPECT_NE(AcceptedUnitNames().find(std::string(unit.abbreviation) + " ("), std::string::npos) << unit.abbreviation;
  }
  EXPECT_EQ(AcceptedUnitNames().substr(0, 26), "mm (millimetre, millimetre");
}

}  // namespace
}  // namespace tarvenix
