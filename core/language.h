#pragma once
// The language index. Every per-language table is indexed by it; the core
// takes the language as an argument wherever a text depends on it.

#include <cstdint>

namespace tarvenix {

using LanguageIndex = std::uint8_t;

inline constexpr LanguageIndex kGerman = 0;
inline constexpr LanguageIndex kEnglish = 1;
inline constexpr LanguageIndex kPolish = 2;
inline constexpr int kLanguageCount = 3;

}  // namespace tarvenix
