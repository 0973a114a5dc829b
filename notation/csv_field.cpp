// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/csv_field.h"

namespace tarvenix::notation {

void AppendCsvField(std::string_view text, std::string& out, char separator) {
  const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                     (separator == ',' || text.find(separator) == std::string_view::npos);
  if (plain) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (const char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace tarvenix::notation
