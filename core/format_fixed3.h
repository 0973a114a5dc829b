// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text of an extended value with exactly three decimals.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/extended.h"

namespace tarvenix {

// Every result is written with this many decimals.
inline constexpr int kResultDecimals = 3;

// "-12.500", "0.063", "+Inf", and from 2^120 on the ten-character scientific
// form " 1.2E+0040". Always "." as decimal separator, never grouping.
std::string FormatFixed3(Extended x);

// The same, appended to `out`; must run inside an FpuScope.
void AppendFixed3(Extended x, std::string& out);

// The formatting in two stages, for callers that format many values: the
// extended-precision part (the magnitude scaled to [1, 16) times 10^17,
// rounded to an integer, and the decimal exponent), then the text.
struct DecimalParts {
  enum Kind : std::uint8_t { kFinite, kInfinite, kNotANumber };
  Kind kind = kFinite;
  bool negative = false;
  int exponent = 0;          // k
  std::uint64_t digits = 0;  // D, below 1.6 * 10^18
};

DecimalParts Decompose(Extended x);  // inside an FpuScope

// The longest text: a sign, the carry digit, 36 digits, the point, 3 decimals.
inline constexpr std::size_t kMaxFixed3Length = 48;

// Writes the text to `to` (room for kMaxFixed3Length characters) and returns
// its length.
std::size_t WriteDecimalParts(const DecimalParts& parts, char* to);

}  // namespace tarvenix
