// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extended values and their faults on the x87 unit itself (included by
// core/extended.h on x86 processors).

#include <cstdint>
#include <cstring>

namespace tarvenix {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "long double must be the x87 extended format");

using Extended = long double;
inline constexpr bool kHardwareExtended = true;

// significand * 2^binaryExponent, exactly (the significand's top bit set).
constexpr long double ExtendedConstant(std::uint64_t significand, int binaryExponent) {
  long double x = static_cast<long double>(significand);
  long double step = binaryExponent < 0 ? 0.5L : 2.0L;
  for (int n = binaryExponent < 0 ? -binaryExponent : binaryExponent; n != 0; n >>= 1) {
    if (n & 1) x *= step;
    if (n > 1) step *= step;
  }
  return x;
}

inline constexpr long double kInfinity = __builtin_huge_vall();

namespace x87 {

// The sticky flags are kept in the x87 status word (exceptions masked, never
// traps). The compiler must not fold, reorder or merge the operations or move
// them past the check, so every operand and result passes through an empty
// volatile asm barrier and the flags are read with a volatile asm.
inline std::uint16_t StatusWord() {
  std::uint16_t sw;
  asm volatile("fnstsw %0" : "=a"(sw));
  return sw;
}

inline void ClearFlags() { asm volatile("fnclex"); }

inline std::uint16_t ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

inline void SetControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }

// Restores the exception flags to exactly `flags` (bits 0..5), nothing else.
void RestoreFlags(std::uint16_t flags);

[[gnu::always_inline]] inline void Opaque(long double& x) { asm volatile("" : "+t"(x)); }

// Throws the first fault of the step that has just ended.
[[gnu::always_inline]] inline void CheckFaults() {
  const std::uint16_t sw = StatusWord();
  if (sw & kFaults) [[unlikely]] {
    ThrowFault(sw);
  }
}

}  // namespace x87

// Holds the x87 unit in the calculator's mode (all exceptions masked, 64-bit
// precision, round to nearest) with clear flags, and gives the caller back its
// own control word and flags when it ends, also when a fault unwinds it.
class FpuScope {
 public:
  FpuScope() : savedControl_(x87::ControlWord()) {
    const std::uint16_t wanted = static_cast<std::uint16_t>((savedControl_ & ~kModeBits) | kCalculatorMode);
    if (wanted != savedControl_) {
      x87::SetControlWord(wanted);
    }
    savedFlags_ = x87::StatusWord() & x87::kAllFlags;
    x87::ClearFlags();
  }
  ~FpuScope() {
    if (savedFlags_ != 0) {
      x87::RestoreFlags(savedFlags_);
    } else {
      x87::ClearFlags();
    }
    if (x87::ControlWord() != savedControl_) {
      x87::SetControlWord(savedControl_);
    }
  }
  FpuScope(const FpuScope&) = delete;
  FpuScope& operator=(const FpuScope&) = delete;

 private:
  static constexpr std::uint16_t kModeBits = 0x0F3F;        // masks, precision, rounding
  static constexpr std::uint16_t kCalculatorMode = 0x033F;  // all masked, 64-bit, nearest
  std::uint16_t savedControl_;
  std::uint16_t savedFlags_ = 0;
};

using x87::CheckFaults;

// The operations. Call them only inside an FpuScope, and CheckFaults() at the
// end of each step.
[[gnu::always_inline]] inline long double Mul(long double a, long double b) {
  x87::Opaque(a);
  x87::Opaque(b);
  long double r = a * b;
  x87::Opaque(r);
  return r;
}

[[gnu::always_inline]] inline long double Div(long double a, long double b) {
  x87::Opaque(a);
  x87::Opaque(b);
  long double r = a / b;
  x87::Opaque(r);
  return r;
}

[[gnu::always_inline]] inline long double Add(long double a, long double b) {
  x87::Opaque(a);
  x87::Opaque(b);
  long double r = a + b;
  x87::Opaque(r);
  return r;
}

// The square root (FSQRT), correctly rounded; a negative value other than -0
// raises the invalid flag.
[[gnu::always_inline]] inline long double Sqrt(long double a) {
  asm volatile("fsqrt" : "+t"(a));
  return a;
}

// Rounds to the nearest 64-bit integer, ties to even (the x87 rounding mode of
// FpuScope). |x| must be below 2^63.
[[gnu::always_inline]] inline std::int64_t RoundToInt64(long double x) {
  std::int64_t r;
  asm volatile("fistpll %0" : "=m"(r) : "t"(x) : "st");
  return r;
}

// The class and sign of a value as the x87 unit examines it (FXAM), read
// without a trip through memory.
[[gnu::always_inline]] inline Examined Examine(long double x) {
  std::uint16_t sw;
  asm volatile("fxam\n\tfnstsw %0" : "=a"(sw) : "t"(x));
  return {(sw & 0x0200) != 0, (sw & 0x4500) == 0x0500, (sw & 0x4500) == 0x0100};
}

// floor(log2(x)) of a finite, normal, positive x (FXTRACT), without a trip of
// the whole value through memory.
[[gnu::always_inline]] inline int BinaryExponent(long double x) {
  long double exponent;
  long double significand;
  asm("fxtract" : "=t"(significand), "=u"(exponent) : "0"(x));
  (void)significand;
  int e;
  asm("fistpl %0" : "=m"(e) : "t"(exponent) : "st");
  return e;
}

inline ExtendedFields FieldsOf(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signExponent, bytes + 8, 2);
  return {(signExponent & 0x8000) != 0, signExponent & 0x7FFF, significand};
}

inline long double FromFields(bool negative, int exponentField, std::uint64_t significand) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint16_t signExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponentField & 0x7FFF));
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signExponent, 2);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

}  // namespace tarvenix
