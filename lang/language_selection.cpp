// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/language_selection.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <ranges>
#include <string_view>

#include "core/units.h"
#include "lang/desktop_language.h"
#include "lang/languages.h"
#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

constexpr char kStartLanguage[] = "English";

// The start-up choice tests the names from the last row to the first
// (Polski, English, Deutsch); a switch also unchecks the other items in
// this order.
constexpr auto kLanguagesLastFirst = Languages | std::views::reverse;

template <std::size_t N>
QString JoinLines(const std::array<std::string_view, N>& lines) {
  QStringList joined;
  for (std::string_view line : lines) joined << QString::fromUtf8(line);
  return joined.join(u'\n');
}

void FillPanel(QPlainTextEdit* panel, const QString& text) {
  if (panel != nullptr) panel->setPlainText(text);
}

}  // namespace

LanguageSelection::LanguageSelection(QWidget& window) : window_(window) {}

void LanguageSelection::initLanguage(const LanguageControls& controls) {
  controls_ = controls;
  for (const Language& item : kLanguagesLastFirst) setChecked(controls_.items.at(item.index), false);
  translator_ = std::make_unique<Translator>(window_, QString::fromLatin1(kStartLanguage));
  for (const Language& item : kLanguagesLastFirst) {
    if (translator_->languageName() == QString::fromUtf8(item.name)) {
      setChecked(controls_.items.at(item.index), true);
      CurrentLanguage = item.index;
    }
  }
  translator_->applyLanguage(CurrentLanguage);
  fillLanguageLists();
  ApplyDesktopLanguage(window_, CurrentLanguage);
}

void LanguageSelection::fillLanguageLists() {
  fillUnitList(controls_.inputUnits);
  fillUnitList(controls_.outputUnits);
  FillPanel(controls_.helpPanel, JoinLines(HelpTable.at(CurrentLanguage)));
  FillPanel(controls_.imperialNote, JoinLines(ImperialTable.at(CurrentLanguage)));
}

void LanguageSelection::selectLanguage(LanguageIndex language) {
  QAction* chosen = controls_.items.at(language);
  setChecked(chosen, true);
  CurrentLanguage = language;
  translator_->setLanguageName(QString::fromUtf8(Languages.at(language).name));
  for (const Language& other : kLanguagesLastFirst) {
    if (controls_.items.at(other.index) != chosen) setChecked(controls_.items.at(other.index), false);
  }
  translator_->applyLanguage(language);
  fillLanguageLists();
  ApplyDesktopLanguage(window_, language);
}

void LanguageSelection::unitPicked(QComboBox& list) const {
  const int unit = list.currentIndex();
  if (unit < 0 || unit >= kUnitCount) return;
  SetHint(list, QString::fromUtf8(UnitTable.at(CurrentLanguage).at(static_cast<std::size_t>(unit))));
}

void LanguageSelection::setChecked(QAction* item, bool checked) const {
  if (item != nullptr) item->setChecked(checked);
}

// Refilling and selecting do not count as the user's pick: QComboBox reports
// those through `activated` only, which the window binds to the change handler.
void LanguageSelection::fillUnitList(QComboBox* list) const {
  if (list == nullptr) return;
  list->clear();
  for (const UnitDefinition& unit : kUnits) list->addItem(QString::fromUtf8(unit.abbreviation));
  list->setCurrentIndex(UnitOf("mm"));
}

}  // namespace tarvenix
