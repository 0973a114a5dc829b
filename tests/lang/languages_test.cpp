// The language rows agree with the per-language tables: every row of the
// translation table captions each language's menu item with that language's
// name, and each language's window caption ends in its name.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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
      EXPECT_NE(a.flag, b.flag);
    }
  }
}

}  // namespace
}  // namespace tarvenix::testing
