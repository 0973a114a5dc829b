// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language in effect, which the window's per-language texts follow.

#include "lang/language.h"

namespace tarvenix {

// Written only by the language selection; 0 until start-up chooses a language.
extern LanguageIndex CurrentLanguage;

}  // namespace tarvenix
