// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic in x87 extended precision (64-bit significand, 15-bit exponent,
// round to nearest, ties to even) with fault detection.
//
// On x86 processors the x87 unit computes it; elsewhere, or when the build
// asks for it (TARVENIX_PORTABLE_EXTENDED), the same operations run in
// software (core/soft_extended.h) and give the same bits. Either way the core
// holds its values as `Extended` and computes only through Mul, Div, Add,
// Sqrt and RoundToInt64.
//
// The calculator treats invalid operation, division by zero and overflow as
// faults that end the calculation. They are detected from the sticky flags at
// the end of each step of a computation with CheckFaults().
//
// A step may raise more than one flag, but only in one order: an overflow
// leaves an infinity, which only an invalid operation (infinity times zero)
// can follow; an invalid operation leaves a NaN, which raises nothing more;
// a division by zero is the last operation of its step. So the first fault of
// a step is the overflow if there is one, else the division by zero, else the
// invalid operation.

#include <cstdint>

#include "core/error.h"

namespace tarvenix {

// The class and sign of a value.
struct Examined {
  bool negative;
  bool infinite;
  bool notANumber;
  bool Negative() const { return negative; }
  bool Infinite() const { return infinite; }
  bool NotANumber() const { return notANumber; }
};

// The sign bit, the biased 15-bit exponent field and the significand.
struct ExtendedFields {
  bool negative;
  int exponentField;
  std::uint64_t significand;
};

inline constexpr int kExponentBias = 16383;
inline constexpr int kSpecialExponent = 0x7FFF;  // infinities and NaNs

namespace x87 {

// The fault flags, at their places in the x87 status word.
inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;
inline constexpr std::uint16_t kFaults = kInvalid | kZeroDivide | kOverflow;
inline constexpr std::uint16_t kAllFlags = 0x3F;

// Clears the flags and throws the Error of the first fault in `statusWord`.
[[noreturn]] void ThrowFault(std::uint16_t statusWord);

}  // namespace x87

}  // namespace tarvenix

#if defined(TARVENIX_PORTABLE_EXTENDED) || !(defined(__x86_64__) || defined(__i386__))
#include "core/extended_portable.h"
#else
#define TARVENIX_X87_EXTENDED 1
#include "core/extended_x87.h"
#endif
