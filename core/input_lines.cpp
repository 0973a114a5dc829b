// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input_lines.h"

#include <cstring>

namespace tarvenix {

// The breaks are found with memchr, which is much faster than testing each
// character for both LF and CR.
void SplitLineViews(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
  const char* p = text.data();
  const char* const end = p + text.size();
  const auto find = [](const char* from, const char* to, char c) {
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
  };
  while (p != end) {
    const char* const lineFeed = find(p, end, '\n');
    const char* const stop = lineFeed != nullptr ? lineFeed : end;
    bool endedByCrLf = false;
    for (const char* cr; !endedByCrLf && (cr = find(p, stop, '\r')) != nullptr;) {
      lines.emplace_back(p, static_cast<std::size_t>(cr - p));
      p = cr + 1;
      endedByCrLf = p == lineFeed;
    }
    if (lineFeed == nullptr) {
      if (p != end) lines.emplace_back(p, static_cast<std::size_t>(end - p));
      return;
    }
    if (!endedByCrLf) lines.emplace_back(p, static_cast<std::size_t>(lineFeed - p));
    p = lineFeed + 1;
  }
}

std::vector<std::string_view> SplitInputLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  SplitLineViews(text, lines);
  return lines;
}

std::vector<std::string> SplitInputLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitInputLineViews(text);
  return {views.begin(), views.end()};
}

}  // namespace tarvenix
