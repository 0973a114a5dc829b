// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended arithmetic against the x87 unit: millions of random
// operands, results and fault flags compared bit for bit.

#include "core/soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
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
