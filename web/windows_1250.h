// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in the Windows-1250 code page, as the window saves its results.

#include <optional>
#include <string>
#include <string_view>

namespace tarvenix::web {

// `utf8` in Windows-1250; nothing when it holds a character the code page
// does not have (or is not UTF-8).
std::optional<std::string> ToWindows1250(std::string_view utf8);

}  // namespace tarvenix::web
