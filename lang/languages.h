#pragma once
// The window's languages, one row each. A row's index is its row in every
// per-language table (UnitTable, TranslationTable, HelpTable, ImperialTable,
// AboutTable, AccessibleTable, LongLineRefusedTable, BannerLinks,
// BannerPictures); the texts of a language live in those tables, beside this
// one.

#include <array>

#include "core/language.h"

namespace tarvenix {

struct Language {
  LanguageIndex index;      // its row in every per-language table
  const char* name;         // the translator's language name
  const char* menuItem;     // object name of its item in the language menu
  int flag;                 // its picture in the menu's image list
  const char* qtCatalogue;  // Qt's own dialog texts; empty for Qt's built-in English
};

// In menu order, which is index order.
inline constexpr std::array<Language, kLanguageCount> Languages = {{
    {kGerman, "Deutsch", "Deutsch1", 1, "qtbase_de"},
    {kEnglish, "English", "English1", 0, ""},
    {kPolish, "Polski", "Polski1", 2, "qtbase_pl"},
}};

constexpr bool RowsInIndexOrder() {
  for (std::size_t row = 0; row < Languages.size(); ++row) {
    if (Languages[row].index != row) return false;
  }
  return true;
}
static_assert(RowsInIndexOrder(), "a language's row is its index");

}  // namespace tarvenix
