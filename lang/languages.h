// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's languages, one row each, in menu order. A row's index is its
// language index; the row points at everything the language shows, defined in
// its own file in lang/texts/.

#include <array>
#include <cstddef>

#include "lang/language.h"
#include "lang/language_texts.h"

namespace tarvenix {

struct Language {
  LanguageIndex index;         // its row
  const char* name;            // UTF-8; the translator's language name and its menu item's caption
  const char* menuItem;        // object name of its item in the language menu
  const char* flag;            // its picture among the flags (FlagImage)
  const char* qtCatalogue;     // Qt's own dialog texts; empty for Qt's built-in English
  const LanguageTexts* texts;  // everything it shows
};

extern const LanguageTexts kGermanTexts;
extern const LanguageTexts kEnglishTexts;
extern const LanguageTexts kPolishTexts;

inline constexpr auto Languages = std::to_array<Language>({
    {kGerman, "Deutsch", "Deutsch1", "german", "qtbase_de", &kGermanTexts},
    {kEnglish, "English", "English1", "english", "", &kEnglishTexts},
    {kPolish, "Polski", "Polski1", "polish", "qtbase_pl", &kPolishTexts},
});

inline constexpr int kLanguageCount = static_cast<int>(Languages.size());

constexpr bool RowsInIndexOrder() {
  for (std::size_t row = 0; row < Languages.size(); ++row) {
    if (Languages[row].index != row) return false;
  }
  return true;
}
static_assert(RowsInIndexOrder(), "a language's row is its index");

// Everything `language` shows.
inline const LanguageTexts& TextsOf(LanguageIndex language) { return *Languages.at(language).texts; }

// One kind of text across the languages, indexed [language] like a table:
// HelpTable.at(kPolish) is the Polish help panel.
template <class Texts, Texts LanguageTexts::*kKind>
struct PerLanguageTable {
  const Texts& at(LanguageIndex language) const { return TextsOf(language).*kKind; }
  const Texts& operator[](LanguageIndex language) const { return at(language); }
  static constexpr std::size_t size() { return Languages.size(); }
};

// The unit long names, the help panel, the note on imperial units, the
// about box's description and the banner slots' links and pictures.
inline constexpr PerLanguageTable<UnitLongNames, &LanguageTexts::unitNames> UnitTable{};
inline constexpr PerLanguageTable<HelpLines, &LanguageTexts::help> HelpTable{};
inline constexpr PerLanguageTable<ImperialLines, &LanguageTexts::imperial> ImperialTable{};
inline constexpr PerLanguageTable<const char*, &LanguageTexts::about> AboutTable{};
inline constexpr PerLanguageTable<BannerSlotLinks, &LanguageTexts::bannerLinks> BannerLinks{};
inline constexpr PerLanguageTable<BannerSlotPictures, &LanguageTexts::bannerPictures> BannerPictures{};

}  // namespace tarvenix
