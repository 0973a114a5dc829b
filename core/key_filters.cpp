// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_filters.h"

#include "core/ascii.h"

namespace tarvenix {

std::optional<char> InputKeyFilter(char typed) {
  if (typed == kBackspace || typed == kCarriageReturn || typed == '.' || IsDigit(typed)) return typed;
  if (typed == ',') return '.';
  return std::nullopt;
}

std::optional<char32_t> ModellerKeyFilter(char32_t typed) {
  if (typed == U',') return U'.';
  if (typed == static_cast<char32_t>(kBackspace) || typed == static_cast<char32_t>(kCarriageReturn)) return typed;
  if (typed < U' ' || typed == 0x7F || (typed >= 0x80 && typed < 0xA0)) return std::nullopt;
  return typed;
}

std::optional<char> ScaleKeyFilter(char typed) {
  if (typed == kBackspace || IsDigit(typed)) return typed;
  return std::nullopt;
}

std::string ScaleFieldExit(std::string_view text) {
  if (text.empty() || text == "0") return "1";
  return std::string(text);
}

}  // namespace tarvenix
