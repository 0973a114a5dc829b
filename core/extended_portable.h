// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended values and their faults in software (included by
// core/extended.h where the x87 unit is absent or not wanted).

#include "core/soft_extended.h"

namespace tarvenix {

using Extended = SoftExtended;
inline constexpr bool kHardwareExtended = false;

// significand * 2^binaryExponent, exactly (the significand's top bit set).
constexpr Extended ExtendedConstant(std::uint64_t significand, int binaryExponent) {
  return Extended::FromFields(false, binaryExponent + 63 + kExponentBias, significand);
}

inline constexpr Extended kInfinity = Extended::FromFields(false, kSpecialExponent, std::uint64_t{1} << 63);

namespace x87 {

// The flags of the software arithmetic, read and cleared as the x87 status
// word's.
inline std::uint16_t StatusWord() { return soft::Flags(); }
inline void ClearFlags() { soft::SetFlags(0); }

// Throws the first fault of the step that has just ended.
inline void CheckFaults() {
  const std::uint16_t flags = soft::Flags();
  if (flags & kFaults) [[unlikely]] {
    ThrowFault(flags);
  }
}

}  // namespace x87

// Gives every calculation clear flags and the caller back its own flags when
// it ends, also when a fault unwinds it.
class FpuScope {
 public:
  FpuScope() : savedFlags_(soft::Flags()) { soft::SetFlags(0); }
  ~FpuScope() { soft::SetFlags(savedFlags_); }
  FpuScope(const FpuScope&) = delete;
  FpuScope& operator=(const FpuScope&) = delete;

 private:
  std::uint16_t savedFlags_;
};

using x87::CheckFaults;

// The operations. Call them only inside an FpuScope, and CheckFaults() at the
// end of each step.
inline Extended Mul(Extended a, Extended b) { return soft::Mul(a, b); }
inline Extended Div(Extended a, Extended b) { return soft::Div(a, b); }
inline Extended Add(Extended a, Extended b) { return soft::Add(a, b); }
inline Extended Sqrt(Extended a) { return soft::Sqrt(a); }

// Rounds to the nearest 64-bit integer, ties to even. |x| must be below 2^63.
inline std::int64_t RoundToInt64(Extended x) { return soft::RoundToInt64(x); }

inline Examined Examine(Extended x) { return {x.Negative(), x.IsInfinite(), x.IsNaN()}; }

// floor(log2(x)) of a finite, normal, positive x.
inline int BinaryExponent(Extended x) { return x.ExponentField() - kExponentBias; }

inline ExtendedFields FieldsOf(Extended x) { return {x.Negative(), x.ExponentField(), x.Significand()}; }

inline Extended FromFields(bool negative, int exponentField, std::uint64_t significand) {
  return Extended::FromFields(negative, exponentField, significand);
}

}  // namespace tarvenix
