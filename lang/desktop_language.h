// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What follows the window's language besides its own texts: the names that
// assistive technology reads, the texts of Qt's own dialogs and the Scale
// menu, whose texts live in a table of their own.

#include <QWidget>

#include "lang/language.h"

namespace tarvenix {

void ApplyDesktopLanguage(QWidget& window, LanguageIndex language);

}  // namespace tarvenix
