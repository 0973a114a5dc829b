// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the status bar says when the input list refuses a paste that would
// leave a line too long for it, in the window's language.

#include <QString>

#include "lang/language.h"

namespace tarvenix {

// The text of `language` with `longest`, the longest line the list takes in
// characters, written with the language's digit grouping.
QString LongLineRefusedText(LanguageIndex language, qsizetype longest);

}  // namespace tarvenix
