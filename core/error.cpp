// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/error.h"

namespace tarvenix {

std::string ErrorBoxText(std::string_view text) {
  std::string box(text);
  if (!box.empty() && static_cast<unsigned char>(box.back()) > static_cast<unsigned char>('.')) {
    box.push_back('.');
  }
  return box;
}

}  // namespace tarvenix
