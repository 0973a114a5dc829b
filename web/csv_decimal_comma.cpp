// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/csv_decimal_comma.h"

#include <algorithm>
#include <vector>

#include "notation/csv_field.h"

namespace tarvenix::web {

namespace {

// The result's column in a row: ratio, label, input, input unit, result.
constexpr std::size_t kResultField = 4;

// The fields of one row as RFC 4180 writes them.
std::vector<std::string> Fields(std::string_view row) {
  // Without this the row end would become part of the last field and force quotes around it.
  if (row.ends_with(notation::kCsvRowEnd)) row.remove_suffix(notation::kCsvRowEnd.size());
  // Starts with one field, so an empty row gives one empty field and n commas outside quotes give
  // n + 1 fields.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    if (quoted) {
      if (c != '"') {
        fields.back().push_back(c);
      } else if (i + 1 < row.size() && row[i + 1] == '"') {
        // Inside quotes a doubled quote stands for one, and the second is skipped so that it does
        // not end the quoted part.
        fields.back().push_back('"');
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

void AppendField(std::string_view text, std::string& out) {
  // A comma needs no quotes now that ";" separates the fields: 0,5 stays bare, while a;b becomes
  // "a;b".
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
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

}  // namespace

std::string WithDecimalComma(std::string_view row) {
  std::vector<std::string> fields = Fields(row);
  // Shorter rows have no result field and only change their separators.
  if (fields.size() > kResultField) {
    std::replace(fields[kResultField].begin(), fields[kResultField].end(), '.', ',');
  }
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) out.push_back(';');
    AppendField(fields[i], out);
  }
  out.append(notation::kCsvRowEnd);
  return out;
}

}  // namespace tarvenix::web
