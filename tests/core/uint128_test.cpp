// SPDX-License-Identifier: GPL-3.0-or-later
// The two-halves 128-bit integers: every operation on edge and random
// operands, against the compiler's own 128-bit type where it has one, and
// against the identities of division (quotient * divisor + remainder) on
// every processor.

#include "core/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace tarvenix {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// Halves that exercise the carries and the quotient digit corrections: zero,
// one, all ones, single high bits, runs of ones at either end, and random bits
// with random leading zeros.
std::vector<std::uint64_t> Halves(int randomCount) {
  std::vector<std::uint64_t> halves = {
      0,           1,          2,           kAllOnes,    kAllOnes - 1,       kTopBit,           kTopBit + 1,
      kTopBit - 1, 0xFFFFFFFF, 0x100000000, 0x1FFFFFFFF, 0xFFFFFFFF00000000, 0x8000000080000000};
  std::mt19937_64 random(128);
  for (int i = 0; i < randomCount; ++i) halves.push_back(random() >> (random() % 64));
  return halves;
}

TEST(Uint128, ComparesAsTheWholeNumber) {
  const std::vector<std::uint64_t> halves = Halves(20);
  for (std::uint64_t a : halves) {
    for (std::uint64_t b : halves) {
      EXPECT_EQ((Uint128{a, b} <=> Uint128{b, a}), a <=> b) << a << " " << b;
      EXPECT_EQ((Uint128{a, a} <=> Uint128{a, b}), a <=> b) << a << " " << b;
    }
  }
}

TEST(Uint128, CountsLeadingZeros) {
  for (int bit = 0; bit < 128; ++bit) {
    const Uint128 x = ShiftLeft({0, 1}, bit);
    EXPECT_EQ(LeadingZeros(x), 127 - bit);
    EXPECT_EQ(LeadingZeros(SubtractWide(ShiftLeft(x, 1), Uint128{0, 1})), bit == 127 ? 0 : 127 - bit);
  }
  EXPECT_EQ(LeadingZeros(Uint128{}), 128);
}

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 Native;

Native ToNative(Uint128 x) { return (static_cast<Native>(x.high) << 64) | x.low; }
Uint128 FromNative(Native x) { return {static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x)}; }

TEST(Uint128, MultipliesAddsAndSubtractsAsTheNativeType) {
  const std::vector<std::uint64_t> halves = Halves(300);
  for (std::uint64_t a : halves) {
    for (std::uint64_t b : halves) {
      ASSERT_EQ(MulWide(a, b), FromNative(static_cast<Native>(a) * b)) << a << " * " << b;
      const Uint128 x{a, b};
      const Uint128 y{b ^ (a >> 1), a + b};
      ASSERT_EQ(AddWide(x, y), FromNative(ToNative(x) + ToNative(y)));
      ASSERT_EQ(SubtractWide(x, y), FromNative(ToNative(x) - ToNative(y)));
    }
  }
}

TEST(Uint128, ShiftsAsTheNativeTypeKeepingLostBits) {
  const std::vector<std::uint64_t> halves = Halves(40);
  for (std::uint64_t a : halves) {
    for (std::uint64_t b : halves) {
      const Uint128 x{a, b};
      const Native n = ToNative(x);
      for (int shift = 0; shift < 128; ++shift) {
        ASSERT_EQ(ShiftLeft(x, shift), FromNative(n << shift)) << shift;
        ASSERT_EQ(ShiftRight(x, shift), FromNative(n >> shift)) << shift;
        const Native lost = n & ((Native{1} << shift) - 1);
        ASSERT_EQ(ShiftRightSticky(x, shift), FromNative((n >> shift) | (lost != 0 ? 1 : 0))) << shift;
      }
      ASSERT_EQ(ShiftRightSticky(x, 128), FromNative(n != 0 ? 1 : 0));
      ASSERT_EQ(ShiftRightSticky(x, 500), FromNative(n != 0 ? 1 : 0));
    }
  }
}

TEST(Uint128, DividesAsTheNativeType) {
  const std::vector<std::uint64_t> halves = Halves(300);
  std::mt19937_64 random(64);
  for (std::uint64_t divisor : halves) {
    if (divisor == 0) continue;
    for (std::uint64_t a : halves) {
      for (const Uint128 dividend : {Uint128{a, random()}, Uint128{random(), a}, Uint128{a, 0}, Uint128{a, a}}) {
        const WideQuotient result = DivideWide(dividend, divisor);
        ASSERT_EQ(result.quotient, FromNative(ToNative(dividend) / divisor)) << a << " / " << divisor;
        ASSERT_EQ(result.remainder, static_cast<std::uint64_t>(ToNative(dividend) % divisor)) << a << " / " << divisor;
      }
    }
  }
}

#endif

// Without a native type to compare with: the quotient and remainder rebuild
// the dividend and the remainder is below the divisor.
TEST(Uint128, DividesExactly) {
  const std::vector<std::uint64_t> halves = Halves(300);
  std::mt19937_64 random(32);
  for (std::uint64_t divisor : halves) {
    if (divisor == 0) continue;
    for (std::uint64_t a : halves) {
      const Uint128 dividend{a, random() >> (random() % 64)};
      const WideQuotient result = DivideWide(dividend, divisor);
      ASSERT_LT(result.remainder, divisor);
      const Uint128 low = MulWide(result.quotient.low, divisor);
      const Uint128 high = MulWide(result.quotient.high, divisor);
      ASSERT_EQ(high.high, 0u);
      const Uint128 rebuilt = AddWide(AddWide(low, Uint128{high.low, 0}), Uint128{0, result.remainder});
      ASSERT_EQ(rebuilt, dividend) << a << " / " << divisor;
    }
  }
}

}  // namespace
}  // namespace tarvenix
