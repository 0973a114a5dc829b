#pragma once
// What follows the window's language besides its own texts: the names that
// assistive technology reads and the texts of Qt's own dialogs.

#include <QWidget>

#include "core/language.h"

namespace tarvenix {

void ApplyDesktopLanguage(QWidget& window, LanguageIndex language);

}  // namespace tarvenix
