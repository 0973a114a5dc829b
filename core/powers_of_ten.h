// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Powers of ten as their nearest extended values, applied as up to three
// factors: 10^(t mod 32), 10^(32 * ((t div 32) mod 16)), 10^(512 * (t div 512)).

#include <array>
#include <cstddef>

#include "core/extended.h"

namespace tarvenix {

inline constexpr int kMaxPowerOfTen = 5119;

extern const std::array<Extended, 32> kPow10Small;  // 10^0 .. 10^31
extern const std::array<Extended, 16> kPow10Mid;    // 10^0, 10^32, .. 10^480
extern const std::array<Extended, 10> kPow10Big;    // 10^0, 10^512, .. 10^4608

// x * 10^t and x / 10^t for 0 <= t <= kMaxPowerOfTen, factor by factor (call
// inside an FpuScope). A factor of 1 is skipped.
[[gnu::always_inline]] inline Extended MultiplyByPowerOfTen(Extended x, int t) {
  const auto small = static_cast<std::size_t>(t % 32);
  const auto mid = static_cast<std::size_t>((t / 32) % 16);
  const auto big = static_cast<std::size_t>(t / 512);
  if (small != 0) x = Mul(x, kPow10Small[small]);
  if (mid != 0) x = Mul(x, kPow10Mid[mid]);
  if (big != 0) x = Mul(x, kPow10Big[big]);
  return x;
}

[[gnu::always_inline]] inline Extended DivideByPowerOfTen(Extended x, int t) {
  const auto small = static_cast<std::size_t>(t % 32);
  const auto mid = static_cast<std::size_t>((t / 32) % 16);
  const auto big = static_cast<std::size_t>(t / 512);
  if (small != 0) x = Div(x, kPow10Small[small]);
  if (mid != 0) x = Div(x, kPow10Mid[mid]);
  if (big != 0) x = Div(x, kPow10Big[big]);
  return x;
}

}  // namespace tarvenix
