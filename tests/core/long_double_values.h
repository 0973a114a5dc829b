// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Test values written as long double literals, as the core's extended values.
// Where long double is the x87 format they are the same bits; where it is
// wider (binary128) the value is rounded to 64 significant bits, ties to even.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/extended.h"

namespace tarvenix {

inline Extended FromLongDouble(long double x) {
#if defined(TARVENIX_X87_EXTENDED)
  return x;
#elif __LDBL_MANT_DIG__ == 64
  {
    ExtendedFields fields{};
    unsigned char bytes[sizeof x];
    std::memcpy(bytes, &x, sizeof x);
    std::uint16_t signExponent;
    std::memcpy(&fields.significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return FromFields((signExponent & 0x8000) != 0, signExponent & 0x7FFF, fields.significand);
  }
#else
  {
    const bool negative = std::signbit(x);
    const long double m = std::fabs(x);
    if (std::isnan(m)) return FromFields(true, kSpecialExponent, 0xC000000000000000);
    if (std::isinf(m)) return FromFields(negative, kSpecialExponent, 0x8000000000000000);
    if (m == 0) return FromFields(negative, 0, 0);
    int exponent;
    (void)std::frexp(m, &exponent);  // m = f * 2^exponent, f in [0.5, 1)
    int field = exponent - 1 + kExponentBias;
    // The significand in units of the last place: 2^-63 of 2^(field - bias),
    // or of the smallest normal exponent below it.
    const int scale = field > 0 ? 64 - exponent : kExponentBias - 1 + 63;
    if (field <= 0) field = 0;
    long double units = std::rint(std::ldexp(m, scale));
    if (units >= 0x1p64L) {
      units = 0x1p63L;
      ++field;
    }
    auto significand = static_cast<std::uint64_t>(units);
    if (field == 0 && (significand >> 63) != 0) field = 1;
    return FromFields(negative, field, significand);
  }
#endif
}

}  // namespace tarvenix
