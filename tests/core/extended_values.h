// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test values as the core's extended values, the same bits whatever the
// host's long double is (the x87 format, binary128, double-double or double):
//  - Exact(): hexadecimal floating-point text ("0x1.9p3", "-0x8p-16448") of
//    at most 64 significant bits, decimal integers below 2^64, and "inf" or
//    "-inf", read here without any rounding;
//  - Decimal(): decimal text read by the core's own parser, for tests of what
//    comes after the parsing;
//  - Value(): Exact() for the forms it reads, Decimal() for the others.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "core/extended.h"
#include "core/parse_decimal.h"
#include "core/uint128.h"

namespace tarvenix {

namespace test_values {

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] inline void NotExact(std::string_view text) {
  throw std::invalid_argument("not an exact test value: " + std::string(text));
}

// digits * 2^binaryExponent, where it fits the extended format exactly.
inline Extended Assemble(std::string_view text, bool negative, Uint128 digits, int binaryExponent) {
  if (digits == Uint128{}) return FromFields(negative, 0, 0);
  const int zeros = LeadingZeros(digits);
  const Uint128 aligned = ShiftLeft(digits, zeros);  // the top bit at 127
  if (aligned.low != 0) NotExact(text);
  int field = 127 - zeros + binaryExponent + kExponentBias;
  std::uint64_t significand = aligned.high;
  if (field <= 0) {  // denormal
    const int shift = 1 - field;
    if (shift > 63 || (significand & ((std::uint64_t{1} << shift) - 1)) != 0) NotExact(text);
    significand >>= shift;
    field = 0;
  }
  if (field >= kSpecialExponent) NotExact(text);
  return FromFields(negative, field, significand);
}

}  // namespace test_values

inline Extended Exact(std::string_view text) {
  using test_values::HexDigit;
  const std::string_view whole = text;
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text == "inf") return negative ? FromFields(true, kSpecialExponent, std::uint64_t{1} << 63) : kInfinity;
  Uint128 digits;
  int binaryExponent = 0;
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  if (hex) text.remove_prefix(2);
  bool fraction = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'p' && text[i] != 'P'; ++i) {
    if (hex && text[i] == '.' && !fraction) {
      fraction = true;
      continue;
    }
    const int digit = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0 || digits.high >> 56 != 0) test_values::NotExact(whole);
    digits = hex ? ShiftLeft(digits, 4) : AddWide(MulWide(digits.low, 10), Uint128{digits.high * 10, 0});
    digits = AddWide(digits, Uint128{0, static_cast<std::uint64_t>(digit)});
    if (fraction) binaryExponent -= 4;
  }
  if (i == 0 || (!hex && digits.high != 0)) test_values::NotExact(whole);
  if (hex) {
    if (i + 1 >= text.size()) test_values::NotExact(whole);
    binaryExponent += std::stoi(std::string(text.substr(i + 1)));
  }
  return test_values::Assemble(whole, negative, digits, binaryExponent);
}

inline Extended Decimal(std::string_view text) {
  const auto value = ParseDecimal(text);
  if (!value) throw std::invalid_argument("not a decimal number: " + std::string(text));
  return *value;
}

inline Extended Value(std::string_view text) {
  const std::string_view magnitude = text.substr(!text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0);
  const bool exact = magnitude == "inf" || magnitude.starts_with("0x") ||
                     (!magnitude.empty() && magnitude.find_first_not_of("0123456789") == std::string_view::npos);
  return exact ? Exact(text) : Decimal(text);
}

// The sign, exponent field and significand, to compare values bit for bit
// (also zeros by their sign).
inline std::tuple<bool, int, std::uint64_t> BitsOf(Extended x) {
  const ExtendedFields fields = FieldsOf(x);
  return {fields.negative, fields.exponentField, fields.significand};
}

}  // namespace tarvenix
