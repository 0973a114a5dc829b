// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the Notation menu in each language (its title, Modeller
// notation, the Inch fractions submenu and their hints), the status bar's
// note after a run that skipped lines, the file kinds of the save dialog and
// the error when a line cannot be saved as text. The entries of the inch
// fractions show the fraction, the same in every language.

#include <QString>
#include <array>
#include <string_view>

#include "core/inch_fractions.h"
#include "lang/copied_lines_text.h"
#include "lang/language.h"
#include "widgets/component_lookup.h"
#include "widgets/component_names.h"

namespace tarvenix {

// Object names of the menu's components.
using component_name::kInchFractionOffItem;
using component_name::kInchFractionsMenu;
using component_name::kModellerNotationItem;
using component_name::kNotationMenu;

// The object name of the entry of 1/denominator inch: "InchFraction64".
QString InchFractionItemName(unsigned denominator);
// Its caption, numbered from 1 so that each entry has a digit of its own
// as its menu letter: "&6   1/64".
QString InchFractionItemCaption(std::size_t position, unsigned denominator);

struct NotationText {
  std::string_view caption;  // UTF-8; "&" marks the menu letter
  std::string_view hint;     // UTF-8; empty: none
};

struct NotationTexts {
  NotationText title;
  NotationText modeller;
  NotationText fractions;
  NotationText off;
  std::string_view fractionHint;  // "%1": the denominator
  // The status bar after a run that skipped non-empty lines ("%1": how
  // many), and what follows it when Modeller notation is off and would read
  // a skipped line.
  CopiedLinesForms skippedLines;
  std::string_view modellerReadsThem;
  // The save dialog's file kinds, "description (*.ext)".
  std::string_view textKind;
  std::string_view csvKind;
  std::string_view csvDecimalCommaKind;
  bool decimalCommaFirst;  // the decimal-comma kind comes before plain CSV
  // Saving as text a line the code page lacks characters of: "%1" the
  // line's number in the results list, "%2" the line.
  std::string_view notInCodePage;
};

// Gives the Notation menu its texts in `language`, finding its components in
// `components`. Components the window does not have are skipped.
void ApplyNotationTexts(const ComponentIndex& components, LanguageIndex language);

// The status bar's note after a run that skipped `skipped` non-empty lines;
// `modellerWouldRead` adds that Modeller notation reads them.
QString SkippedLinesText(LanguageIndex language, qsizetype skipped, bool modellerWouldRead);

// The file kinds of the save dialog in `language`, in the form
// "description|pattern|..." with the text kind first; `kinds` gets, for each
// entry in order, which it is.
enum class SavedFileKind { kText, kCsv, kCsvDecimalComma };
QString SaveKindsFilter(LanguageIndex language, std::array<SavedFileKind, 3>& kinds);

// The error of a line that cannot be saved as text: `number` counts from 1.
QString NotInCodePageText(LanguageIndex language, qsizetype number, const QString& line);

}  // namespace tarvenix
