// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/translation_table.h"

#include "lang/languages.h"

namespace tarvenix {

namespace {

// Every menu item also carries the save dialog's filter.
constexpr char kMenuItemFilter[] = "*.txt|*.txt";

std::vector<std::string> MakeRow(const LanguageTexts& texts) {
  std::vector<std::string> row(texts.windowEntries.begin(), texts.windowEntries.end());
  for (const Language& item : Languages) {
    row.push_back(std::string("C:") + item.menuItem + "=" + item.name);
    row.push_back(std::string("F:") + item.menuItem + "=" + kMenuItemFilter);
  }
  row.insert(row.end(), texts.closingEntries.begin(), texts.closingEntries.end());
  return row;
}

const std::vector<std::vector<std::string>>& Rows() {
  static const std::vector<std::vector<std::string>> rows = [] {
    std::vector<std::vector<std::string>> made;
    for (const Language& language : Languages) made.push_back(MakeRow(*language.texts));
    return made;
  }();
  return rows;
}

}  // namespace

const TranslationRows TranslationTable;

const std::vector<std::string>& TranslationRows::at(LanguageIndex language) const { return Rows().at(language); }

std::size_t TranslationRows::size() const { return Rows().size(); }

}  // namespace tarvenix
