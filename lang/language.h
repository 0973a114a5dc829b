// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language index: a language's row in Languages (lang/languages.h).

#include <cstdint>

namespace tarvenix {

using LanguageIndex = std::uint8_t;

inline constexpr LanguageIndex kGerman = 0;
inline constexpr LanguageIndex kEnglish = 1;
inline constexpr LanguageIndex kPolish = 2;

}  // namespace tarvenix
