// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unsigned 128-bit integers as two 64-bit halves, with the few operations the
// software extended arithmetic needs, in 64-bit integer code that every
// processor has (32-bit ones too, where the compiler offers no wider type).

#include <bit>
#include <compare>
#include <cstdint>

namespace tarvenix {

struct Uint128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  // The halves in this order compare as the whole number.
  friend constexpr bool operator==(Uint128, Uint128) = default;
  friend constexpr std::strong_ordering operator<=>(Uint128, Uint128) = default;
};

// The full product of two 64-bit numbers, from four 32-bit partial products.
constexpr Uint128 MulWide(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kHalf = 0xFFFFFFFF;
  const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
  const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kHalf);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);  // below 3 * 2^32
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kHalf)};
}

// Sum and difference modulo 2^128.
constexpr Uint128 AddWide(Uint128 a, Uint128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

constexpr Uint128 SubtractWide(Uint128 a, Uint128 b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

constexpr int LeadingZeros(Uint128 x) { return x.high != 0 ? std::countl_zero(x.high) : 64 + std::countl_zero(x.low); }

// x shifted left by 0 to 127 bits.
constexpr Uint128 ShiftLeft(Uint128 x, int shift) {
  if (shift == 0) return x;
  if (shift >= 64) return {x.low << (shift - 64), 0};
  return {(x.high << shift) | (x.low >> (64 - shift)), x.low << shift};
}

// x shifted right by 0 to 127 bits.
constexpr Uint128 ShiftRight(Uint128 x, int shift) {
  if (shift == 0) return x;
  if (shift >= 64) return {0, x.high >> (shift - 64)};
  return {x.high >> shift, (x.low >> shift) | (x.high << (64 - shift))};
}

// x shifted right by `shift` bits, with any bit shifted out kept in bit 0.
constexpr Uint128 ShiftRightSticky(Uint128 x, int shift) {
  if (shift <= 0) return x;
  if (shift >= 128) return {0, x != Uint128{} ? 1u : 0u};
  Uint128 result = ShiftRight(x, shift);
  if (ShiftLeft(result, shift) != x) result.low |= 1;
  return result;
}

struct WideQuotient {
  Uint128 quotient;
  std::uint64_t remainder;
};

// (high * 2^64 + low) / divisor for high < divisor: a quotient that fits 64
// bits. Long division in base 2^32 (Knuth's algorithm D for two digits, as in
// Hacker's Delight's divlu): the divisor normalised, each quotient digit
// estimated from the top digits and corrected at most twice.
constexpr WideQuotient DivideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  constexpr std::uint64_t kDigit = kBase - 1;
  const int shift = std::countl_zero(divisor);
  const std::uint64_t d = divisor << shift;
  const std::uint64_t dHigh = d >> 32;
  const std::uint64_t dLow = d & kDigit;
  const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
  const std::uint64_t rest = low << shift;
  const std::uint64_t digits[2] = {rest >> 32, rest & kDigit};

  std::uint64_t partial = top;  // the running remainder with the next digit appended
  std::uint64_t quotient = 0;
  for (const std::uint64_t digit : digits) {
    std::uint64_t q = partial / dHigh;
    std::uint64_t r = partial - q * dHigh;
    while (q >= kBase || q * dLow > ((r << 32) | digit)) {
      --q;
      r += dHigh;
      if (r >= kBase) break;
    }
    const std::uint64_t remainder = (partial << 32) + digit - q * d;  // below d, modulo 2^64
    quotient = (quotient << 32) | q;
    partial = remainder;
  }
  return {{0, quotient}, partial >> shift};
}

// A 128-bit number divided by a nonzero 64-bit one: quotient and remainder.
// The top quotient digit of a divisor with its top bit set (the significands'
// case) is 0 or 1, found without a division.
constexpr WideQuotient DivideWide(Uint128 dividend, std::uint64_t divisor) {
  const bool normalised = (divisor >> 63) != 0;
  const std::uint64_t top = normalised ? (dividend.high >= divisor ? 1 : 0) : dividend.high / divisor;
  WideQuotient result = DivideNarrow(dividend.high - top * divisor, dividend.low, divisor);
  result.quotient.high = top;
  return result;
}

}  // namespace tarvenix
