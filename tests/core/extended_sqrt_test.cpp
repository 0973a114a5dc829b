// SPDX-License-Identifier: GPL-3.0-or-later
// The square root through Extended, on whichever arithmetic the build uses:
// the bits the x87 unit's FSQRT gives, and its flags, on every processor.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/extended.h"

namespace tarvenix {
namespace {

// Magnitude only: the table holds no negative operands, so the test supplies the sign itself.
struct Bits {
  int exponentField;
  std::uint64_t significand;
};

struct SqrtCase {
  Bits operand;
  Bits root;
};

// Taken from the x87 unit: 2, 72, 87, 1/3, 5184, a denormal, near the
// largest value, 1/2, 3, 160, 76.2 and 10^300.
constexpr SqrtCase kRoots[] = {
    {{0x4000, 0x8000000000000000}, {0x3FFF, 0xB504F333F9DE6484}},
    {{0x4005, 0x9000000000000000}, {0x4002, 0x87C3B666FB66CB63}},
    {{0x4005, 0xAE00000000000000}, {0x4002, 0x953CF1D166972D44}},
    {{0x3FFD, 0xAAAAAAAAAAAAAAAB}, {0x3FFE, 0x93CD3A2C8198E269}},
    {{0x400B, 0xA200000000000000}, {0x4005, 0x9000000000000000}},
    {{0x0000, 0x0000000663278E62}, {0x1FF1, 0xE4BF1839E031B768}},
    {{0x7FFE, 0xFDE7F18A68067525}, {0x5FFE, 0xFEF36BE1F9BB4D45}},
    {{0x3FFE, 0x8000000000000000}, {0x3FFE, 0xB504F333F9DE6484}},
    {{0x4000, 0xC000000000000000}, {0x3FFF, 0xDDB3D742C265539E}},
    {{0x4006, 0xA000000000000000}, {0x4002, 0xCA62C1D6D2DA9490}},
    {{0x4005, 0x9866666666666666}, {0x4002, 0x8BAB0DB9E2A7983A}},
    {{0x43E3, 0xBF21E44003ACDD2D}, {0x41F1, 0x9C69A97284B578D8}},
};

TEST(ExtendedSqrt, GivesTheX87UnitsBits) {
  FpuScope scope;
  for (const SqrtCase& c : kRoots) {
    // The operand is built from its fields, so no decimal conversion can disturb its last bit. For
    // 5184 the fields are 0x400B and 0xA2..., that is 1.265625 * 2^12, and the root is exactly 72,
    // or 1.125 * 2^6.
    const Extended root = Sqrt(FromFields(false, c.operand.exponentField, c.operand.significand));
    const ExtendedFields f = FieldsOf(root);
    EXPECT_FALSE(f.negative);
    EXPECT_EQ(f.exponentField, c.root.exponentField) << std::hex << c.operand.significand;
    EXPECT_EQ(f.significand, c.root.significand) << std::hex << c.operand.significand;
    // A root such as that of 2 has to be rounded, and this must not show up as a fault.
    EXPECT_EQ(x87::StatusWord() & x87::kFaults, 0);
  }
}

TEST(ExtendedSqrt, ANegativeValueIsInvalidAndNegativeZeroStays) {
  FpuScope scope;
  // IEEE 754 defines the root of -0 as -0, so a simple test of the sign bit must not turn it into
  // an invalid operation.
  const Extended negativeZero = Sqrt(FromFields(true, 0, 0));
  EXPECT_TRUE(FieldsOf(negativeZero).negative);
  EXPECT_EQ(FieldsOf(negativeZero).significand, 0u);
  EXPECT_EQ(x87::StatusWord() & x87::kFaults, 0);
  EXPECT_TRUE(Examine(Sqrt(Extended(-4))).NotANumber());
  // Equality, not just a set bit: no other fault may accompany the invalid one.
  EXPECT_EQ(x87::StatusWord() & x87::kFaults, x87::kInvalid);
  // The flags are sticky. Without clearing them, the invalid flag from -4 would still be set and
  // the check after the root of infinity would fail.
  x87::ClearFlags();
  EXPECT_TRUE(Examine(Sqrt(kInfinity)).Infinite());
  EXPECT_EQ(x87::StatusWord() & x87::kFaults, 0);
}

}  // namespace
}  // namespace tarvenix
