// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How text is cut into lines, for the window's input list and the tool's
// input alike: a line ends at LF, at CR LF and at a lone CR; an empty rest
// after the last break is no line.

#include <string>
#include <string_view>
#include <vector>

namespace tarvenix {

// Replaces `lines` with views into `text`, one a line; keeps the vector's
// memory for the next call.
void SplitLineViews(std::string_view text, std::vector<std::string_view>& lines);

// The same lines as views, in a new vector.
std::vector<std::string_view> SplitInputLineViews(std::string_view text);

// The same lines as strings of their own.
std::vector<std::string> SplitInputLines(std::string_view text);

}  // namespace tarvenix
