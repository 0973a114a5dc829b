// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What typed characters the input list and the scale fields accept.

#include <optional>
#include <string>
#include <string_view>

namespace tarvenix {

inline constexpr char kBackspace = 8;
inline constexpr char kCarriageReturn = 13;

// Input list: backspace, carriage return and digits pass, "," becomes ".",
// everything else (the point itself, signs, letters, control characters) is
// discarded (nullopt).
std::optional<char> InputKeyFilter(char typed);

// Scale fields: backspace and digits pass, everything else is discarded.
std::optional<char> ScaleKeyFilter(char typed);

// Text of a scale field after it lost the focus: empty or "0" becomes "1".
std::string ScaleFieldExit(std::string_view text);

}  // namespace tarvenix
