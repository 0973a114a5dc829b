// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the main window, one row per language.

#include <cstddef>
#include <string>
#include <vector>

#include "lang/language.h"

namespace tarvenix {

// The rows of the translator, UTF-8. Entry 0 is the window caption; every
// further entry reads kind ":" component name "=" value, the kind being "C"
// (Caption), "T" (Text), "H" (Hint) or "F" (Filter). A row is its language's
// window entries, the Language menu's items (every language's name), then its
// closing entries.
class TranslationRows {
 public:
  const std::vector<std::string>& at(LanguageIndex language) const;
  std::size_t size() const;
};

extern const TranslationRows TranslationTable;

}  // namespace tarvenix
