// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of Qt's own dialogs and buttons (the file dialog, message box
// buttons, the question before a file is replaced, key names in menus) in
// the language of the windows. They come from Qt's translation catalogues
// installed with Qt; English needs none.

#include <QString>

#include "lang/language.h"

namespace tarvenix {

// Switches Qt's own texts to `language`. Where the catalogue is missing Qt's
// texts stay English. Returns whether the texts are now in `language`.
bool UseQtDialogTexts(LanguageIndex language);

// The catalogue holding Qt's texts in `language` ("qtbase_de", ...), empty
// for English.
QString QtCatalogue(LanguageIndex language);

}  // namespace tarvenix
