// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language in effect: the choice at start-up, the switch from the
// language menu, and what is refilled after every choice (the two unit lists,
// the help panel and the note on imperial units).

#include <QString>
#include <array>
#include <memory>

#include "lang/current_language.h"
#include "lang/languages.h"
#include "lang/translator.h"

class QAction;
class QComboBox;
class QPlainTextEdit;
class QWidget;

namespace tarvenix {

// The components a language choice fills or checks.
struct LanguageControls {
  QComboBox* inputUnits = nullptr;
  QComboBox* outputUnits = nullptr;
  QPlainTextEdit* helpPanel = nullptr;
  QPlainTextEdit* imperialNote = nullptr;
  // The language menu's check items, by LanguageIndex (see Languages).
  std::array<QAction*, kLanguageCount> items{};
};

class LanguageSelection {
 public:
  explicit LanguageSelection(QWidget& window);

  // Unchecks the language items, creates the translator for "English",
  // checks the item of that language, makes it CurrentLanguage, translates
  // the window and fills the lists.
  void initLanguage(const LanguageControls& controls);

  // Refills the unit lists (six abbreviations each, "mm" selected), the help
  // panel and the note on imperial units for CurrentLanguage.
  void fillLanguageLists();

  // The common body of the three language menu commands.
  void selectLanguage(LanguageIndex language);

  // The user picked a unit: the list's hint becomes the unit's long name.
  void unitPicked(QComboBox& list) const;

  // The translator; exists after initLanguage.
  Translator& translator() const { return *translator_; }

 private:
  void setChecked(QAction* item, bool checked) const;
  void fillUnitList(QComboBox* list) const;

  QWidget& window_;
  LanguageControls controls_;
  std::unique_ptr<Translator> translator_;
};

}  // namespace tarvenix
