// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/soft_extended.h"

#include "core/uint128.h"

namespace tarvenix::soft {

namespace {

constexpr int kBias = SoftExtended::kBias;
constexpr int kSpecialField = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The x87 unit's answer to an invalid operation: the negative quiet NaN
// "real indefinite".
constexpr SoftExtended kIndefinite = SoftExtended::FromFields(true, kSpecialField, kIntegerBit | kQuietBit);

__thread std::uint16_t gFlags = 0;

void Raise(std::uint16_t flag) { gFlags |= flag; }

enum class Kind : std::uint8_t { kZero, kFinite, kInfinite, kNaN, kUnsupported };

// A value taken apart: a finite nonzero one is significand * 2^(exponent - 63)
// with the significand's top bit set (denormals are normalised here).
struct Unpacked {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(SoftExtended x) {
  const int field = x.ExponentField();
  const std::uint64_t significand = x.Significand();
  Unpacked u{Kind::kFinite, x.Negative(), field - kBias, significand};
  if (field == kSpecialField) {
    if ((significand & kIntegerBit) == 0) {
      u.kind = Kind::kUnsupported;  // pseudo-infinity or pseudo-NaN
    } else {
      u.kind = (significand << 1) == 0 ? Kind::kInfinite : Kind::kNaN;
    }
  } else if (field == 0) {
    if (significand == 0) {
      u.kind = Kind::kZero;
    } else {  // denormal (or pseudo-denormal, which reads the same)
      const int shift = std::countl_zero(significand);
      u.significand = significand << shift;
      u.exponent = 1 - kBias - shift;
    }
  } else if ((significand & kIntegerBit) == 0) {
    u.kind = Kind::kUnsupported;  // unnormal
  }
  return u;
}

SoftExtended Infinity(bool negative) { return SoftExtended::FromFields(negative, kSpecialField, kIntegerBit); }
SoftExtended Zero(bool negative) { return SoftExtended::FromFields(negative, 0, 0); }

SoftExtended Invalid() {
  Raise(kInvalid);
  return kIndefinite;
}

bool Signalling(SoftExtended x) { return (x.Significand() & kQuietBit) == 0; }
SoftExtended Quieted(SoftExtended x) {
  return SoftExtended::FromFields(x.Negative(), x.ExponentField(), x.Significand() | kQuietBit);
}

// The x87 unit's choice when an operand is a NaN: of two NaNs the one with the
// larger significand, else the NaN operand; made quiet, and a signalling NaN
// raises the invalid flag.
SoftExtended PropagateNaN(SoftExtended a, const Unpacked& ua, SoftExtended b, const Unpacked& ub) {
  const bool aNaN = ua.kind == Kind::kNaN;
  const bool bNaN = ub.kind == Kind::kNaN;
  if ((aNaN && Signalling(a)) || (bNaN && Signalling(b))) Raise(kInvalid);
  if (aNaN && bNaN) {
    const std::uint64_t sa = a.Significand() | kQuietBit;
    const std::uint64_t sb = b.Significand() | kQuietBit;
    if (sa != sb) return Quieted(sa > sb ? a : b);
    return Quieted(a.Negative() ? b : a);
  }
  return Quieted(aNaN ? a : b);
}

bool AnyNaN(const Unpacked& a, const Unpacked& b) { return a.kind == Kind::kNaN || b.kind == Kind::kNaN; }
bool AnyUnsupported(const Unpacked& a, const Unpacked& b) {
  return a.kind == Kind::kUnsupported || b.kind == Kind::kUnsupported;
}

// Rounds wide * 2^(exponent - 127) (bit 127 of wide set; bit 0 may stand for
// any bits below it) to the extended format: ties to even, denormal below the
// normal range, infinity with the overflow flag above it.
SoftExtended Round(bool negative, int exponent, Uint128 wide) {
  int field = exponent + kBias;
  if (field <= 0) {
    wide = ShiftRightSticky(wide, 1 - field);
    field = 0;
  }
  std::uint64_t significand = wide.high;
  const std::uint64_t rest = wide.low;
  if (rest > kIntegerBit || (rest == kIntegerBit && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = kIntegerBit;
      ++field;
    }
  }
  if (field == 0 && (significand & kIntegerBit) != 0) field = 1;  // rounded up to the smallest normal
  if (field >= kSpecialField) {
    Raise(kOverflow);
    return Infinity(negative);
  }
  return SoftExtended::FromFields(negative, field, significand);
}

// The integer square root of a 128-bit number and what remains (the
// remainder), digit by digit in base 4: exact, no division.
struct WideRoot {
  std::uint64_t root;
  Uint128 remainder;
};

WideRoot IntegerSquareRoot(Uint128 radicand) {
  Uint128 rest = radicand;
  Uint128 root{};                          // the root found so far, shifted as the digits demand
  Uint128 bit{std::uint64_t{1} << 62, 0};  // 4^63, the highest power of four of the range
  while (bit != Uint128{}) {
    const Uint128 trial = AddWide(root, bit);
    if (rest >= trial) {
      rest = SubtractWide(rest, trial);
      root = AddWide(ShiftRight(root, 1), bit);
    } else {
      root = ShiftRight(root, 1);
    }
    bit = ShiftRight(bit, 2);
  }
  return {root.low, rest};
}

}  // namespace

std::uint16_t Flags() { return gFlags; }
void SetFlags(std::uint16_t flags) { gFlags = flags; }

SoftExtended Mul(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (AnyUnsupported(ua, ub)) return Invalid();
  if (AnyNaN(ua, ub)) return PropagateNaN(a, ua, b, ub);
  const bool negative = ua.negative != ub.negative;
  if (ua.kind == Kind::kInfinite || ub.kind == Kind::kInfinite) {
    return ua.kind == Kind::kZero || ub.kind == Kind::kZero ? Invalid() : Infinity(negative);
  }
  if (ua.kind == Kind::kZero || ub.kind == Kind::kZero) return Zero(negative);
  Uint128 product = MulWide(ua.significand, ub.significand);  // in [2^126, 2^128)
  int exponent = ua.exponent + ub.exponent + 1;
  if ((product.high >> 63) == 0) {
    product = ShiftLeft(product, 1);
    --exponent;
  }
  return Round(negative, exponent, product);
}

SoftExtended Div(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (AnyUnsupported(ua, ub)) return Invalid();
  if (AnyNaN(ua, ub)) return PropagateNaN(a, ua, b, ub);
  const bool negative = ua.negative != ub.negative;
  if (ua.kind == Kind::kInfinite) return ub.kind == Kind::kInfinite ? Invalid() : Infinity(negative);
  if (ub.kind == Kind::kInfinite) return Zero(negative);
  if (ub.kind == Kind::kZero) {
    if (ua.kind == Kind::kZero) return Invalid();
    Raise(kZeroDivide);
    return Infinity(negative);
  }
  if (ua.kind == Kind::kZero) return Zero(negative);
  // The quotient of the significands times 2^64, in (2^63, 2^65), and what
  // remains of the dividend.
  const auto [quotient, remainder] = DivideWide({ua.significand, 0}, ub.significand);
  const int top = 127 - LeadingZeros(quotient);  // 63 or 64
  Uint128 wide = ShiftLeft(quotient, 127 - top);
  if (top == 63) {
    // One more quotient bit, for the rounding: twice the remainder against
    // the divisor.
    const bool half = remainder >= ub.significand - remainder;
    const std::uint64_t rest = half ? remainder - (ub.significand - remainder) : remainder + remainder;
    wide.low |= static_cast<std::uint64_t>(half) << 63;
    wide.low |= rest != 0 ? 1 : 0;
  } else {
    wide.low |= remainder != 0 ? 1 : 0;
  }
  return Round(negative, top + ua.exponent - ub.exponent - 64, wide);
}

SoftExtended Add(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (AnyUnsupported(ua, ub)) return Invalid();
  if (AnyNaN(ua, ub)) return PropagateNaN(a, ua, b, ub);
  if (ua.kind == Kind::kInfinite || ub.kind == Kind::kInfinite) {
    if (ua.kind == Kind::kInfinite && ub.kind == Kind::kInfinite && ua.negative != ub.negative) return Invalid();
    return Infinity(ua.kind == Kind::kInfinite ? ua.negative : ub.negative);
  }
  if (ua.kind == Kind::kZero && ub.kind == Kind::kZero) return Zero(ua.negative && ub.negative);
  if (ua.kind == Kind::kZero) return b;
  if (ub.kind == Kind::kZero) return a;
  const bool aLarger = ua.exponent != ub.exponent ? ua.exponent > ub.exponent : ua.significand >= ub.significand;
  const Unpacked& large = aLarger ? ua : ub;
  const Unpacked& small = aLarger ? ub : ua;
  // The larger significand in bits 126..63: room for a carry above and for
  // guard bits below.
  const Uint128 x = ShiftLeft({0, large.significand}, 63);
  const Uint128 y = ShiftRightSticky(ShiftLeft({0, small.significand}, 63), large.exponent - small.exponent);
  Uint128 sum = large.negative == small.negative ? AddWide(x, y) : SubtractWide(x, y);
  if (sum == Uint128{}) return Zero(false);  // x - x is +0 when rounding to nearest
  const int shift = LeadingZeros(sum);
  sum = ShiftLeft(sum, shift);
  return Round(large.negative, large.exponent + 1 - shift, sum);
}

SoftExtended Sqrt(SoftExtended a) {
  const Unpacked u = Unpack(a);
  switch (u.kind) {
    case Kind::kUnsupported:
      return Invalid();
    case Kind::kNaN:
      return PropagateNaN(a, u, a, u);
    case Kind::kZero:
      return a;  // -0 stays -0, as the x87 unit's FSQRT leaves it
    case Kind::kInfinite:
      return u.negative ? Invalid() : a;
    case Kind::kFinite:
      break;
  }
  if (u.negative) return Invalid();
  // The value is significand * 2^(exponent - 63). The significand shifted
  // left by 63 or 64 bits, whichever leaves an even power of two beside it,
  // is a radicand in [2^126, 2^128) whose root has exactly 64 bits.
  const int shift = ((u.exponent - 63 - 63) & 1) == 0 ? 63 : 64;
  const int halfExponent = (u.exponent - 63 - shift) / 2;
  const auto [root, remainder] = IntegerSquareRoot(ShiftLeft({0, u.significand}, shift));
  // A root is never exactly halfway between two integers: above the half
  // when the remainder exceeds the root, below it otherwise.
  Uint128 wide{root, 0};
  if (remainder > Uint128{0, root}) {
    wide.low = kIntegerBit | 1;
  } else if (remainder != Uint128{}) {
    wide.low = 1;
  }
  return Round(false, halfExponent + 63, wide);
}

std::int64_t RoundToInt64(SoftExtended x) {
  constexpr std::int64_t kIntegerIndefinite = INT64_MIN;
  const Unpacked u = Unpack(x);
  if (u.kind == Kind::kZero) return 0;
  if (u.kind != Kind::kFinite) {
    Raise(kInvalid);
    return kIntegerIndefinite;
  }
  if (u.exponent < -1) return 0;  // below one half
  std::uint64_t whole = 0;
  std::uint64_t rest = u.significand;  // the fraction, from its top bit down
  if (u.exponent < 63) {
    const int shift = 63 - u.exponent;  // 1 .. 64
    whole = shift == 64 ? 0 : u.significand >> shift;
    rest = u.significand << (64 - shift);
    if (rest > kIntegerBit || (rest == kIntegerBit && (whole & 1) != 0)) ++whole;
  } else if (u.exponent == 63) {
    whole = u.significand;
  } else {
    whole = ~std::uint64_t{0};
  }
  if (whole > kIntegerBit || (whole == kIntegerBit && !u.negative)) {
    Raise(kInvalid);
    return kIntegerIndefinite;
  }
  return static_cast<std::int64_t>(u.negative ? std::uint64_t{0} - whole : whole);
}

}  // namespace tarvenix::soft
