// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fields of comma-separated values as RFC 4180 writes them.

#include <string>
#include <string_view>

namespace tarvenix::notation {

// Rows end with CR LF.
inline constexpr std::string_view kCsvRowEnd = "\r\n";

// Appends `text` as one field: as it is, or between double quotes, with each
// double quote doubled, when it holds a comma, a double quote, CR or LF, or
// `separator` (for rows whose fields are separated by another character).
// A field that a spreadsheet would run as a formula, one that begins with
// "=", "+", "-", "@", a tab or CR and is not a plain number ("-12.5",
// "+1e3", "-12,5"), gets an apostrophe in front ("'=1+2"), so spreadsheets
// show it as text; a number stays a number.
void AppendCsvField(std::string_view text, std::string& out, char separator = ',');

}  // namespace tarvenix::notation
