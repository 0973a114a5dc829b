// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the page shows in one language, from the window's own texts of
// that language (lang/texts/), as JSON for the page's script to put in place.

#include <string>
#include <string_view>

#include "lang/language.h"

namespace tarvenix::web {

std::string PageTextsJson(LanguageIndex language);

// The first of the browser's languages ("pl-PL,en-US") that the page speaks,
// else English.
LanguageIndex PageLanguageFor(std::string_view browserLanguages);

// "3 lines copied" in `language`, with the plural form the number takes.
std::string CopiedLinesNote(LanguageIndex language, long count);

// The window's note after a run that skipped lines: "Skipped 2 lines that
// are not values"; empty for none.
std::string SkippedLinesNote(LanguageIndex language, long count);

// `text` with "%1" replaced by `value`.
std::string WithNumber(std::string_view text, long value);

}  // namespace tarvenix::web
