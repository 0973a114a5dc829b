// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/units.h"

#include <gtest/gtest.h>

namespace tarvenix {
namespace {

TEST(Units, FindsAUnitByAbbreviationOrEnglishNameInAnyCase) {
  struct Case {
    const char* name;
    const char* unit;  // the abbreviation of the unit it names; nullptr: none
  };
  const Case cases[] = {
      {"mm", "mm"},       {"MILLIMETRES", "mm"}, {"Millimeter", "mm"}, {"cm", "cm"},     {"Centimetres", "cm"},
      {"m", "m"},         {"metre", "m"},        {"Meters", "m"},      {"IN", "in"},     {"inch", "in"},
      {"inches", "in"},   {"Ft", "ft"},          {"foot", "ft"},       {"feet", "ft"},   {"yd", "yd"},
      {"Yard", "yd"},     {"YARDS", "yd"},       {"", nullptr},        {"mm ", nullptr}, {"inchs", nullptr},
      {"parsec", nullptr}};
  for (const Case& c : cases) {
    const std::optional<UnitIndex> unit = UnitByName(c.name);
    ASSERT_EQ(unit.has_value(), c.unit != nullptr) << c.name;
    if (unit) {
      EXPECT_EQ(kUnits.at(static_cast<std::size_t>(*unit)).abbreviation, c.unit) << c.name;
    }
  }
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
