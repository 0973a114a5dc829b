// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own texts in one language: what its translator entries
// say that differs between languages. The entries that are the same in every
// language (the toolbar's own names, the slash and the scale fields' first
// values, the save dialog's filter) are written once, in the translation
// table's layout (lang/translation_table.cpp).

#include <string_view>

namespace tarvenix {

// UTF-8; "&" marks a menu letter.
struct WindowTexts {
  std::string_view caption;  // the whole window caption, with the version and the language's name
  std::string_view valuesGroup;
  std::string_view inputGroup;
  std::string_view inputUnitLabel;
  std::string_view outputGroup;
  std::string_view outputUnitLabel;
  std::string_view scaleGroup;
  std::string_view scaleExample;  // "1/50 ;   75/50 etc."
  // The toolbar buttons' hints (tooltips and status-bar texts).
  std::string_view newValuesButtonHint;
  std::string_view calculateButtonHint;
  std::string_view printButtonHint;
  std::string_view saveButtonHint;
  std::string_view clearButtonHint;
  // The Options menu and its items, each with its hint.
  std::string_view optionsMenu;
  std::string_view newValuesItem;
  std::string_view newValuesItemHint;
  std::string_view calculateItem;
  std::string_view calculateItemHint;
  std::string_view printItem;
  std::string_view printItemHint;
  std::string_view saveItem;
  std::string_view saveItemHint;
  std::string_view clearItem;
  std::string_view clearItemHint;
  std::string_view languageMenu;
  std::string_view aboutItem;
};

}  // namespace tarvenix
