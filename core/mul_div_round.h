// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scaling an integer by a ratio of integers, as printer measurements need it
// (a length at one resolution turned into the same length at another).

#include <cstdint>

namespace tarvenix {

// a × c ÷ b, rounded to the nearest integer, ties to even; 0 when b is 0.
// The product a × c is a 32-bit integer (it wraps around like one); the
// division runs in x87 extended precision. A quotient of 2^31 (only
// -2^31 ÷ -1) wraps to -2^31.
std::int32_t MulDivRound(std::int32_t a, std::int32_t b, std::int32_t c);

}  // namespace tarvenix
