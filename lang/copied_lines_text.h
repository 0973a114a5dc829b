// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar's note after the results were copied to the clipboard:
// how many lines, in the window's language, with the plural form the
// number takes ("1 line copied", "3 lines copied"; Polish "2 wiersze",
// "5 wierszy", "22 wiersze").

#include <QString>
#include <array>
#include <string_view>

#include "lang/language.h"

namespace tarvenix {

struct CopiedLinesForms {
  std::string_view one;   // for 1
  std::string_view few;   // for 2, 3, 4, 22, ... where the language has such a form
  std::string_view many;  // for the rest, 0 included
  bool hasFew;            // whether numbers ending in 2 to 4 (not 12 to 14) take `few`
};

// "%1" is the number.
QString CopiedLinesText(LanguageIndex language, qsizetype count);

}  // namespace tarvenix
