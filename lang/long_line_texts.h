#pragma once
// What the status bar says when the input list refuses a paste that would
// leave a line too long for it (UTF-8; %1 is the longest line it takes, in
// characters, written with the language's digit grouping).

#include <QString>
#include <array>
#include <string_view>

#include "core/language.h"

namespace tarvenix {

extern const std::array<std::string_view, kLanguageCount> LongLineRefusedTable;

// The text of `language` with `longest` in its place.
QString LongLineRefusedText(LanguageIndex language, qsizetype longest);

}  // namespace tarvenix
