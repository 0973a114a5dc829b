// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as German and Polish spreadsheets read it: ";" between the fields and
// "," as the decimal sign of the result.

#include <string>
#include <string_view>

namespace tarvenix::web {

// The same row (RFC 4180, ending in CR LF) with ";" between its fields and
// the result field's decimal point written as a comma (the header row has
// none).
std::string WithDecimalComma(std::string_view row);

}  // namespace tarvenix::web
