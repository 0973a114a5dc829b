// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/json_text.h"

#include <array>

namespace tarvenix::web {

// Escapes only quotes, backslashes and bytes below 0x20, and copies the rest unchanged.
void AppendJsonString(std::string_view text, std::string& out) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  out.push_back('"');
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes above 0x7F would be negative and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20) {
      out.append("\\u00");
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

}  // namespace tarvenix::web
