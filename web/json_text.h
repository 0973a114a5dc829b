// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts handed to the page's script as JSON.

#include <string>
#include <string_view>

namespace tarvenix::web {

// Appends `text` (UTF-8) as a JSON string, quotes included.
void AppendJsonString(std::string_view text, std::string& out);

}  // namespace tarvenix::web
