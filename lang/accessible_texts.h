// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (a screen reader, a braille display) reads for
// the controls of the windows: a name that says what a control is and tells
// it apart from its twin, and where useful a description, in each language.

#include <QWidget>
#include <array>
#include <string_view>

#include "lang/language.h"
#include "widgets/component_lookup.h"

namespace tarvenix {

struct AccessibleText {
  std::string_view component;    // object name
  std::string_view name;         // UTF-8
  std::string_view description;  // UTF-8; empty: the control's own (its tooltip)
};

inline constexpr int kAccessibleTextCount = 13;

// [entry]; every language names the same components in the same order.
using AccessibleTexts = std::array<AccessibleText, kAccessibleTextCount>;

// Gives the components of `window` that the table names their name and
// description in `language`, and names every toolbar button after its hint.
// Components the window does not have are skipped.
void ApplyAccessibleTexts(QWidget& window, LanguageIndex language);
// The same, finding the components in `components` (an index of `window`).
void ApplyAccessibleTexts(QWidget& window, LanguageIndex language, const ComponentIndex& components);

}  // namespace tarvenix
