// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the help panel and of the note on imperial units.

#include <array>
#include <string_view>

namespace tarvenix {

inline constexpr int kHelpLineCount = 10;
inline constexpr int kImperialLineCount = 3;

// [line], UTF-8. Two German help lines end in a blank that belongs to the
// line.
using HelpLines = std::array<std::string_view, kHelpLineCount>;
using ImperialLines = std::array<std::string_view, kImperialLineCount>;

}  // namespace tarvenix
