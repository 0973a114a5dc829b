// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain ASCII character classes the core and the notation read text by,
// the same whatever the locale.

#include <string_view>

namespace tarvenix {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "A" to "Z" made lower case; every other character as it is.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The same text when "A" to "Z" are read as "a" to "z".
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace tarvenix
