// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar's note after the results were copied to the clipboard:
// how many lines, in the window's language, with the plural form its rule
// gives the number ("1 line copied", "3 lines copied"; Polish "2 wiersze",
// "5 wierszy", "22 wiersze").

#include <QString>

#include "lang/language.h"
#include "lang/plural_rules.h"

namespace tarvenix {

// UTF-8; "%1" is the number in every form.
using CopiedLinesForms = PluralForms;

QString CopiedLinesText(LanguageIndex language, qsizetype count);

}  // namespace tarvenix
