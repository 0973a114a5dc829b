// SPDX-License-Identifier: GPL-3.0-or-later
// The language rows agree with the per-language tables: every row of the
// translation table captions each language's menu item with that language's
// name, and each language's window caption ends in its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include <QFile>
#include <vector>

#include "lang/flag_images.h"
#include "lang/languages.h"
#include "lang/translation_table.h"

namespace tarvenix::testing {
namespace {

bool HasEntry(LanguageIndex row, std::string_view entry) {
  for (std::string_view present : TranslationTable.at(row)) {
    if (present == entry) return true;
  }
  return false;
}

TEST(LanguagesTest, EveryTableRowCaptionsEachLanguageItemWithItsName) {
  for (const Language& table : Languages) {
    for (const Language& item : Languages) {
      const std::string entry = std::string("C:") + item.menuItem + "=" + item.name;
      EXPECT_TRUE(HasEntry(table.index, entry)) << entry << " in the row of " << table.name;
    }
  }
}

TEST(LanguagesTest, EachWindowCaptionEndsInItsLanguageName) {
  for (const Language& language : Languages) {
    EXPECT_TRUE(TranslationTable.at(language.index).front().ends_with(language.name)) << language.name;
  }
}

TEST(LanguagesTest, MenuItemsAndFlagsAreDistinct) {
  for (const Language& a : Languages) {
    for (const Language& b : Languages) {
      if (a.index == b.index) continue;
      EXPECT_STRNE(a.menuItem, b.menuItem);
      EXPECT_STRNE(a.flag, b.flag);
      EXPECT_STRNE(a.name, b.name);
    }
  }
}

// The language items sit between the Language menu's own entries and the
// About item's, two entries each, in every row.
TEST(LanguagesTest, EveryRowHoldsTheLanguageItemsAfterTheLanguageMenu) {
  for (const Language& table : Languages) {
    const std::vector<std::string>& row = TranslationTable.at(table.index);
    const auto languageMenu =
        std::find_if(row.begin(), row.end(), [](const std::string& entry) { return entry.starts_with("F:Jzyk1="); });
    ASSERT_NE(languageMenu, row.end()) << table.name;
    const std::size_t first = static_cast<std::size_t>(languageMenu - row.begin()) + 1;
    // The About item's caption and filter close the row.
    ASSERT_EQ(row.size(), first + 2 * Languages.size() + 2) << table.name;
    for (const Language& item : Languages) {
      EXPECT_EQ(row.at(first + 2 * item.index), std::string("C:") + item.menuItem + "=" + item.name);
      EXPECT_EQ(row.at(first + 2 * item.index + 1), std::string("F:") + item.menuItem + "=*.txt|*.txt");
    }
    EXPECT_TRUE(row.at(first + 2 * Languages.size()).starts_with("C:Oprogramie1=")) << table.name;
  }
}

// Every row names the same components in the same order, so that a switch
// sets every text the previous language set.
TEST(LanguagesTest, EveryRowNamesTheSameComponents) {
  const auto componentsOf = [](const std::vector<std::string>& row) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < row.size(); ++i) names.push_back(row[i].substr(0, row[i].find('=')));
    return names;
  };
  const std::vector<std::string> first = componentsOf(TranslationTable.at(0));
  for (const Language& language : Languages) {
    EXPECT_EQ(componentsOf(TranslationTable.at(language.index)), first) << language.name;
  }
}

// A flag picture of its own for every language, among the flags and not
// among the commands' pictures.
TEST(LanguagesTest, EveryLanguageHasItsFlagPicture) {
  for (const Language& language : Languages) {
    EXPECT_TRUE(FlagPath(language.index).startsWith(":/flags/")) << language.name;
    EXPECT_TRUE(QFile::exists(FlagPath(language.index))) << language.name;
    EXPECT_FALSE(FlagImage(language.index).isNull()) << language.name;
  }
}

}  // namespace
}  // namespace tarvenix::testing
