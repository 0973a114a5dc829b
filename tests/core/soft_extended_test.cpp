// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended arithmetic against the x87 unit: millions of random
// operands, results and fault flags compared bit for bit.

#include "core/soft_extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "core/extended.h"

#ifndef TARVENIX_X87_EXTENDED
#error "the comparison needs the x87 unit"
#endif

namespace tarvenix {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// Random operands weighted towards the cases that need care: exponents near
// each other and near both ends of the range, denormals, zeros, infinities,
// NaNs, and significands of all ones or with only a few bits set.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  SoftExtended Next() {
    const bool negative = (random_() & 1) != 0;
    switch (random_() % 16) {
      case 0:
        return SoftExtended::FromFields(negative, 0, 0);
      case 1:
        return SoftExtended::FromFields(negative, kSpecialExponent, kIntegerBit);
      case 2:  // quiet NaN, payload random or shared
        return SoftExtended::FromFields(negative, kSpecialExponent,
                                        kIntegerBit | (std::uint64_t{1} << 62) | (random_() % 4 == 0 ? 0 : Bits()));
      case 3:  // denormal
        return SoftExtended::FromFields(negative, 0, Bits() >> (1 + random_() % 63));
      case 4:  // near the bottom of the normal range
        return SoftExtended::FromFields(negative, 1 + static_cast<int>(random_() % 80), kIntegerBit | Bits());
      case 5:  // near the top
        return SoftExtended::FromFields(negative, kSpecialExponent - 1 - static_cast<int>(random_() % 80),
                                        kIntegerBit | Bits());
      case 6:  // anywhere
        return SoftExtended::FromFields(negative, 1 + static_cast<int>(random_() % (kSpecialExponent - 1)),
                                        kIntegerBit | Bits());
      case 7:  // a small integer
        return SoftExtended(static_cast<std::int64_t>(random_() % 2000) - 1000);
      default:  // around one, where most of the calculator's values meet
        return SoftExtended::FromFields(negative, kExponentBias - 70 + static_cast<int>(random_() % 140),
                                        kIntegerBit | Bits());
    }
  }

 private:
  // Random low significand bits: uniform, all ones, or a few bits set.
  std::uint64_t Bits() {
    switch (random_() % 4) {
      case 0:
        return ~std::uint64_t{0} >> (1 + random_() % 63);  // 1 to 63 ones
      case 1:
        return (std::uint64_t{1} << (random_() % 63)) | (std::uint64_t{1} << (random_() % 63));
      default:
        return random_() >> 1;
    }
  }

  std::mt19937_64 random_;
};

long double ToHardware(SoftExtended x) { return FromFields(x.Negative(), x.ExponentField(), x.Significand()); }

// A result and the fault flags it raised.
struct Outcome {
  bool negative;
  int exponentField;
  std::uint64_t significand;
  std::uint16_t flags;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << (o.negative ? "-" : "+") << std::hex << o.exponentField << ":" << o.significand << " flags " << o.flags;
}

std::string Describe(SoftExtended x) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%04x:%016llx", x.Negative() ? "-" : "+", x.ExponentField(),
                static_cast<unsigned long long>(x.Significand()));
  return text;
}

Outcome OfHardware(long double r, std::uint16_t flags) {
  const ExtendedFields f = FieldsOf(r);
  return {f.negative, f.exponentField, f.significand, static_cast<std::uint16_t>(flags & x87::kFaults)};
}

Outcome OfSoft(SoftExtended r, std::uint16_t flags) {
  return {r.Negative(), r.ExponentField(), r.Significand(), flags};
}

using HardwareOperation = long double (*)(long double, long double);
using SoftOperation = SoftExtended (*)(SoftExtended, SoftExtended);

struct BinaryCase {
  const char* name;
  HardwareOperation hardware;
  SoftOperation soft;
};

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

class SoftAgainstHardware : public ::testing::TestWithParam<BinaryCase> {};

constexpr int kOperationsPerCase = 3'000'000;

TEST_P(SoftAgainstHardware, GivesTheSameBitsAndFlags) {
  const BinaryCase& c = GetParam();
  Operands operands(std::hash<std::string>{}(c.name));
  FpuScope scope;
  int mismatches = 0;
  for (int i = 0; i < kOperationsPerCase && mismatches < 10; ++i) {
    const SoftExtended a = operands.Next();
    const SoftExtended b = operands.Next();
    x87::ClearFlags();
    const long double hardwareResult = c.hardware(ToHardware(a), ToHardware(b));
    const Outcome hardware = OfHardware(hardwareResult, x87::StatusWord());
    soft::SetFlags(0);
    const SoftExtended softResult = c.soft(a, b);
    const Outcome software = OfSoft(softResult, soft::Flags());
    if (!(hardware == software)) {
      ++mismatches;
      ADD_FAILURE() << c.name << "(" << Describe(a) << ", " << Describe(b) << "): x87 "
                    << ::testing::PrintToString(hardware) << ", software " << ::testing::PrintToString(software);
    }
  }
  x87::ClearFlags();
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SoftAgainstHardware,
    ::testing::Values(BinaryCase{"Mul", [](long double a, long double b) { return Mul(a, b); }, soft::Mul},
                      BinaryCase{"Div", [](long double a, long double b) { return Div(a, b); }, soft::Div},
                      BinaryCase{"Add", [](long double a, long double b) { return Add(a, b); }, soft::Add}),
    [](const auto& info) { return std::string(info.param.name); });

// The square root against FSQRT: one operand at a time, compared with the
// same outcome as the binary operations.
Outcome SqrtOnBoth(SoftExtended a, std::uint16_t& hardwareFlags, Outcome& software) {
  x87::ClearFlags();
  const long double hardwareResult = Sqrt(ToHardware(a));
  const Outcome hardware = OfHardware(hardwareResult, x87::StatusWord());
  hardwareFlags = hardware.flags;
  soft::SetFlags(0);
  const SoftExtended softResult = soft::Sqrt(a);
  software = OfSoft(softResult, soft::Flags());
  return hardware;
}

// Compares the root of every operand `next` gives; returns how many were compared.
template <typename Next>
int CompareRoots(int count, Next next) {
  FpuScope scope;
  int mismatches = 0;
  int compared = 0;
  for (int i = 0; i < count && mismatches < 10; ++i, ++compared) {
    const SoftExtended a = next(i);
    std::uint16_t flags = 0;
    Outcome software{};
    const Outcome hardware = SqrtOnBoth(a, flags, software);
    if (!(hardware == software)) {
      ++mismatches;
      ADD_FAILURE() << "Sqrt(" << Describe(a) << "): x87 " << ::testing::PrintToString(hardware) << ", software "
                    << ::testing::PrintToString(software);
    }
  }
  x87::ClearFlags();
  return compared;
}

// Random operands of every kind, then the same with the sign cleared, so
// that most of them have a root.
TEST(SoftSqrtAgainstHardware, RandomOperands) {
  Operands operands(0x5157);
  EXPECT_EQ(CompareRoots(kOperationsPerCase, [&](int) { return operands.Next(); }), kOperationsPerCase);
  EXPECT_EQ(CompareRoots(kOperationsPerCase,
                         [&](int) {
                           const SoftExtended a = operands.Next();
                           return SoftExtended::FromFields(false, a.ExponentField(), a.Significand());
                         }),
            kOperationsPerCase);
}

// Exact squares: an integer of up to 32 bits squared, at any exponent of
// either parity, and its neighbours one unit in the last place away.
TEST(SoftSqrtAgainstHardware, ExactSquaresAndTheirNeighbours) {
  std::mt19937_64 random(99);
  const int compared = CompareRoots(1'000'000, [&](int i) {
    std::uint64_t k = random() >> (32 + random() % 32);
    if (k == 0) k = 3;
    const std::uint64_t square = k * k;
    const int shift = std::countl_zero(square);
    const std::uint64_t significand = (square << shift) + static_cast<std::uint64_t>(i % 3) - 1;
    const int field = 2 + static_cast<int>(random() % (kSpecialExponent - 3));
    return SoftExtended::FromFields(false, field, significand | kIntegerBit);
  });
  EXPECT_EQ(compared, 1'000'000);
}

// Operands whose root lies a hair from halfway between two extended values:
// the significand 2^63 + 2c + 1 at an even (unbiased) exponent has a root a
// hair below 2^63 + c + 1/2 (in units of the root's last place), and
// 2^64 - 2c - 1 at an odd one lies as close below 2^64 - c - 1/2; each with its
// neighbours.
TEST(SoftSqrtAgainstHardware, RootsNearlyHalfway) {
  std::mt19937_64 random(4);
  const int compared = CompareRoots(1'000'000, [&](int i) {
    const std::uint64_t c = random() >> (33 + random() % 31);
    const bool low = (i & 1) == 0;
    const std::uint64_t near = low ? kIntegerBit + 2 * c + 1 : ~std::uint64_t{0} - 2 * c;
    const std::uint64_t significand = near + static_cast<std::uint64_t>((i >> 1) % 3) - 1;
    const int half = 1 + static_cast<int>(random() % (kSpecialExponent / 2 - 2));
    // The unbiased exponent's parity decides which shift the root takes.
    const int field = 2 * half + (low ? 1 : 0) + (kExponentBias & 1 ? 0 : 1);
    return SoftExtended::FromFields(false, field, significand | kIntegerBit);
  });
  EXPECT_EQ(compared, 1'000'000);
}

// The edges, one by one.
TEST(SoftSqrtAgainstHardware, Edges) {
  const std::uint64_t quiet = kIntegerBit | (std::uint64_t{1} << 62);
  const SoftExtended edges[] = {
      SoftExtended::FromFields(false, 0, 0),                                     // +0
      SoftExtended::FromFields(true, 0, 0),                                      // -0
      SoftExtended::FromFields(false, 0, 1),                                     // the smallest denormal
      SoftExtended::FromFields(false, 0, 2),                                     // an exact square denormal
      SoftExtended::FromFields(false, 0, 4),                                     // an exact square denormal
      SoftExtended::FromFields(false, 0, kIntegerBit - 1),                       // the largest denormal
      SoftExtended::FromFields(false, 0, kIntegerBit),                           // pseudo-denormal
      SoftExtended::FromFields(true, 0, 1),                                      // a negative denormal
      SoftExtended::FromFields(false, 1, kIntegerBit),                           // the smallest normal
      SoftExtended::FromFields(false, kSpecialExponent - 1, ~std::uint64_t{0}),  // the largest
      SoftExtended::FromFields(false, kSpecialExponent, kIntegerBit),            // +infinity
      SoftExtended::FromFields(true, kSpecialExponent, kIntegerBit),             // -infinity
      SoftExtended::FromFields(false, kSpecialExponent, quiet),                  // quiet NaN
      SoftExtended::FromFields(true, kSpecialExponent, quiet | 12345),           // negative quiet NaN
      SoftExtended::FromFields(false, kSpecialExponent, kIntegerBit | 1),        // signalling NaN
      SoftExtended::FromFields(true, kSpecialExponent, kIntegerBit | 7),         // negative signalling NaN
      SoftExtended::FromFields(false, kSpecialExponent, 0),                      // pseudo-infinity
      SoftExtended::FromFields(false, 100, 0x4000000000000000),                  // unnormal
      SoftExtended(1),
      SoftExtended(2),
      SoftExtended(4),
      SoftExtended(72),
      SoftExtended(-1),
      SoftExtended(-4),
      SoftExtended(std::int64_t{1} << 62),
      SoftExtended(std::int64_t{3037000499} * 3037000499),                    // the largest square below 2^63
      SoftExtended(~std::uint64_t{0}),                                        // 2^64 - 1, root just below 2^32
      SoftExtended::FromFields(false, kExponentBias, ~std::uint64_t{0}),      // just below 2
      SoftExtended::FromFields(false, kExponentBias + 1, ~std::uint64_t{0}),  // just below 4, root rounds to 2
  };
  const int count = static_cast<int>(std::size(edges));
  EXPECT_EQ(CompareRoots(count, [&](int i) { return edges[i]; }), count);
}

// What the calculator relies on, stated plainly: exact roots stay exact, and
// the flags are the invalid flag for a negative operand and nothing else.
TEST(SoftSqrtAgainstHardware, ExactRootsAndTheInvalidFlag) {
  soft::SetFlags(0);
  EXPECT_EQ(soft::Sqrt(SoftExtended(72 * 72)), SoftExtended(72));
  EXPECT_EQ(soft::Sqrt(SoftExtended::FromFields(false, kExponentBias - 2, kIntegerBit)),
            SoftExtended::FromFields(false, kExponentBias - 1, kIntegerBit));  // sqrt(1/4) = 1/2
  EXPECT_EQ(soft::Flags(), 0);
  EXPECT_TRUE(soft::Sqrt(SoftExtended(-2)).IsNaN());
  EXPECT_EQ(soft::Flags(), soft::kInvalid);
  soft::SetFlags(0);
  const SoftExtended negativeZero = soft::Sqrt(SoftExtended::FromFields(true, 0, 0));
  EXPECT_TRUE(negativeZero.IsZero() && negativeZero.Negative());
  EXPECT_EQ(soft::Flags(), 0);
}

// Rounding to an integer, as the formatting and the integer scaling use it:
// values of every size up to 2^64, halves, and the ones beyond the range.
TEST(SoftAgainstHardware, RoundsToTheSameIntegers) {
  Operands operands(2026);
  std::mt19937_64 random(1215);
  FpuScope scope;
  int mismatches = 0;
  for (int i = 0; i < kOperationsPerCase && mismatches < 10; ++i) {
    SoftExtended x = operands.Next();
    if (i % 2 == 0) {  // mostly values whose integer part fits
      const int field = kExponentBias - 2 + static_cast<int>(random() % 67);
      x = SoftExtended::FromFields(random() & 1, field, kIntegerBit | (random() >> (random() % 64)));
    }
    x87::ClearFlags();
    const std::int64_t hardware = RoundToInt64(ToHardware(x));
    const std::uint16_t hardwareFlags = x87::StatusWord() & x87::kFaults;
    soft::SetFlags(0);
    const std::int64_t software = soft::RoundToInt64(x);
    if (hardware != software || hardwareFlags != soft::Flags()) {
      ++mismatches;
      ADD_FAILURE() << "RoundToInt64(" << Describe(x) << "): x87 " << hardware << " flags " << hardwareFlags
                    << ", software " << software << " flags " << soft::Flags();
    }
  }
  x87::ClearFlags();
}

// The comparisons the formatting makes, quiet on NaNs.
TEST(SoftAgainstHardware, ComparesAlike) {
  Operands operands(42);
  for (int i = 0; i < 1'000'000; ++i) {
    const SoftExtended a = operands.Next();
    const SoftExtended b = operands.Next();
    const long double x = ToHardware(a);
    const long double y = ToHardware(b);
    ASSERT_EQ(a < b, x < y) << Describe(a) << " " << Describe(b);
    ASSERT_EQ(a <= b, x <= y) << Describe(a) << " " << Describe(b);
    ASSERT_EQ(a == b, x == y) << Describe(a) << " " << Describe(b);
    ASSERT_EQ(a >= b, x >= y) << Describe(a) << " " << Describe(b);
  }
}

// Integers become extended values exactly, as the x87 unit loads them.
TEST(SoftAgainstHardware, LoadsIntegersAlike) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t u = random() >> (random() % 64);
    const auto s = static_cast<std::int64_t>(random() >> (random() % 64)) * ((i & 1) ? -1 : 1);
    EXPECT_EQ(OfSoft(SoftExtended(u), 0), OfHardware(static_cast<long double>(u), 0));
    EXPECT_EQ(OfSoft(SoftExtended(s), 0), OfHardware(static_cast<long double>(s), 0));
  }
}

}  // namespace
}  // namespace tarvenix
