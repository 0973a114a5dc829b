// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mul_div_round.h"

#include "core/extended.h"

namespace tarvenix {

namespace {

std::int32_t WrappedProduct(std::int32_t a, std::int32_t c) {
  const auto product = static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(c);
  return static_cast<std::int32_t>(product);
}

}  // namespace

std::int32_t MulDivRound(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (b == 0) return 0;
  // The quotient of two 32-bit integers neither overflows nor divides by
  // zero, so there is no fault to check; the scope only gives the rounding.
  const FpuScope scope;
  const Extended quotient = Div(static_cast<Extended>(WrappedProduct(a, c)), static_cast<Extended>(b));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(RoundToInt64(quotient)));
}

}  // namespace tarvenix
