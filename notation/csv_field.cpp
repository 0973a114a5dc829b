// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/csv_field.h"

namespace tarvenix::notation {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at` on; returns where they end.
std::size_t Digits(std::string_view text, std::size_t at) {
  while (at < text.size() && Digit(text[at])) ++at;
  return at;
}

// A sign, digits with a decimal point or comma, an exponent: nothing else.
bool PlainNumber(std::string_view text) {
  const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  std::size_t end = Digits(text, start);
  std::size_t digits = end - start;
  if (end < text.size() && (text[end] == '.' || text[end] == ',')) {
    const std::size_t fraction = Digits(text, end + 1);
    digits += fraction - end - 1;
    end = fraction;
  }
  if (digits == 0) return false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    end = Digits(text, exponent);
    if (end == exponent) return false;
  }
  return end == text.size();
}

// What a spreadsheet takes for the start of a formula.
bool RunsAsFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
         !PlainNumber(text);
}

}  // namespace

void AppendCsvField(std::string_view text, std::string& out, char separator) {
  const std::string_view guard = RunsAsFormula(text) ? "'" : "";
  const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                     (separator == ',' || text.find(separator) == std::string_view::npos);
  if (plain) {
    out.append(guard).append(text);
    return;
  }
  out.push_back('"');
  out.append(guard);
  for (const char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace tarvenix::notation
