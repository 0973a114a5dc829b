// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/current_language.h"

#include "lang/languages.h"

namespace tarvenix {

LanguageIndex CurrentLanguage = kGerman;

}  // namespace tarvenix
