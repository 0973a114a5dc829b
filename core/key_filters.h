// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What typed characters the input list and the scale fields accept.

#include <optional>
#include <string>
#include <string_view>

namespace tarvenix {

inline constexpr char kBackspace = 8;
inline constexpr char kCarriageReturn = 13;

// Input list: backspace, carriage return, digits and "." pass, "," becomes
// ".", everything else (signs, letters, control characters) is discarded
// (nullopt).
std::optional<char> InputKeyFilter(char typed);

// Input list while it takes the modeller's notation: every printable
// character passes (letters, signs, quotes, prime marks, any script), ","
// still becomes ".", backspace and carriage return pass, other control
// characters are discarded.
std::optional<char32_t> ModellerKeyFilter(char32_t typed);

// Scale fields: backspace and digits pass, everything else is discarded.
std::optional<char> ScaleKeyFilter(char typed);

// Text of a scale field after it lost the focus: empty or "0" becomes "1".
std::string ScaleFieldExit(std::string_view text);

}  // namespace tarvenix
