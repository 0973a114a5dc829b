// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's languages, one row each, in menu order. A row's place is its
// language index; the row points at everything the language shows, defined in
// its own file in lang/texts/. Code finds a language by its name.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "lang/language.h"
#include "lang/language_texts.h"

namespace tarvenix {

struct Language {
  const char* name;            // UTF-8; the translator's language name and its menu item's caption
  const char* menuItem;        // object name of its item in the language menu
  const char* flag;            // its picture among the flags (FlagImage)
  const char* qtCatalogue;     // Qt's own dialog texts; empty for Qt's built-in English
  const LanguageTexts* texts;  // everything it shows
  LanguageIndex index{};       // its row, counted by Numbered
};

// The rows with each one's place as its index.
template <std::size_t kCount>
constexpr std::array<Language, kCount> Numbered(std::array<Language, kCount> rows) {
  for (std::size_t row = 0; row < kCount; ++row) rows[row].index = static_cast<LanguageIndex>(row);
  return rows;
}

extern const LanguageTexts kGermanTexts;
extern const LanguageTexts kEnglishTexts;
extern const LanguageTexts kPolishTexts;

inline constexpr auto Languages = Numbered(std::to_array<Language>({
    {"Deutsch", "Deutsch1", "german", "qtbase_de", &kGermanTexts},
    {"English", "English1", "english", "", &kEnglishTexts},
    {"Polski", "Polski1", "polish", "qtbase_pl", &kPolishTexts},
}));

inline constexpr int kLanguageCount = static_cast<int>(Languages.size());

// The language of a name the rows hold (its `name`, "Polski"), for code and
// tests; a name they do not hold does not compile in a constant expression
// (and throws std::out_of_range at run time).
constexpr LanguageIndex LanguageOf(std::string_view name) {
  for (const Language& language : Languages) {
    if (name == language.name) return language.index;
  }
  throw std::out_of_range("no such language");
}

// The languages code names.
inline constexpr LanguageIndex kGerman = LanguageOf("Deutsch");
inline constexpr LanguageIndex kEnglish = LanguageOf("English");
inline constexpr LanguageIndex kPolish = LanguageOf("Polski");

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
