// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 extended format and its arithmetic in plain integer code, for
// processors without it: a 64-bit significand with an explicit integer bit, a
// 15-bit exponent, round to nearest with ties to even, gradual underflow, and
// the results the x87 unit gives for infinities and NaNs. The invalid
// operation, division by zero and overflow conditions are kept as sticky flags
// of the calling thread, with the x87 status word's bit positions.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace tarvenix {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;

  // An integer, exactly (every 64-bit integer fits the significand).
  template <std::integral T>
  constexpr SoftExtended(T value) {  // NOLINT: implicit, as for long double
    const bool negative = value < 0;
    const auto magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) {
      signExponent_ = negative ? kSignBit : 0;
      return;
    }
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    signExponent_ = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
  }

  static constexpr SoftExtended FromFields(bool negative, int exponentField, std::uint64_t significand) {
    SoftExtended x;
    x.significand_ = significand;
    x.signExponent_ = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (exponentField & 0x7FFF));
    return x;
  }

  constexpr bool Negative() const { return (signExponent_ & kSignBit) != 0; }
  constexpr int ExponentField() const { return signExponent_ & 0x7FFF; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr bool IsNaN() const { return ExponentField() == 0x7FFF && (significand_ << 1) != 0; }
  constexpr bool IsInfinite() const { return ExponentField() == 0x7FFF && (significand_ << 1) == 0; }
  constexpr bool IsZero() const { return (signExponent_ & 0x7FFF) == 0 && significand_ == 0; }

  // The sign changed, nothing else (as FCHS: no flag, also for a NaN).
  constexpr SoftExtended operator-() const { return FromFields(!Negative(), ExponentField(), significand_); }

  // Quiet comparisons: a NaN is unordered, -0 equals +0, no flag is raised.
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative()) {
      return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // The exponent field first, then the significand (compared one by one:
    // some standard libraries have no <=> for std::pair).
    const auto order = a.ExponentField() != b.ExponentField() ? a.ExponentField() <=> b.ExponentField()
                                                              : a.significand_ <=> b.significand_;
    return a.Negative() ? 0 <=> order : order <=> 0;
  }
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

  static constexpr int kBias = 16383;

 private:
  static constexpr std::uint16_t kSignBit = 0x8000;
  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

namespace soft {

inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;

// The sticky flags of the calling thread.
std::uint16_t Flags();
void SetFlags(std::uint16_t flags);

// Each operation rounded once to the extended format.
SoftExtended Mul(SoftExtended a, SoftExtended b);
SoftExtended Div(SoftExtended a, SoftExtended b);
SoftExtended Add(SoftExtended a, SoftExtended b);
// The square root, correctly rounded as the x87 unit's FSQRT: -0 gives -0,
// any other negative value (and -infinity) the invalid flag and the NaN.
SoftExtended Sqrt(SoftExtended a);

// To the nearest integer, ties to even; outside the 64-bit range, and for
// infinities and NaNs, the integer indefinite (-2^63) with the invalid flag.
std::int64_t RoundToInt64(SoftExtended x);

}  // namespace soft

}  // namespace tarvenix
