// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_filters.h"

#include "core/ascii.h"

namespace tarvenix {

std::optional<char> InputKeyFilter(char typed) {
  if (typed == kBackspace || typed == kCarriageReturn || IsDigit(typed)) return typed;
  if (typed == ',') return '.';
  return std::nullopt;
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
