// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language index: a language's row in Languages (lang/languages.h),
// where the languages are also found by name (kEnglish, LanguageOf).

#include <cstdint>

namespace tarvenix {

using LanguageIndex = std::uint8_t;

}  // namespace tarvenix
