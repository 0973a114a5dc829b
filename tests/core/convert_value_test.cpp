// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert_value.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "core/error.h"
#include "core/extended.h"
#include "core/units.h"
#include "tests/core/extended_values.h"

namespace tarvenix {
namespace {

constexpr UnitIndex kMm = UnitOf("mm");
constexpr UnitIndex kCm = UnitOf("cm");
constexpr UnitIndex kM = UnitOf("m");
constexpr UnitIndex kIn = UnitOf("in");
constexpr UnitIndex kFt = UnitOf("ft");
constexpr UnitIndex kYd = UnitOf("yd");

// One conversion and the exact text expected from it. The value is kept as text so that Value()
// can build the same bits on every host.
struct ConversionCase {
  UnitIndex input;
  UnitIndex output;
  std::int32_t numerator;
  std::int32_t denominator;
  const char* value;
  const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter; otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.input << "->" << c.output << " " << c.text; }

class ConvertValueCases : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertValueCases, GivesTheText) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(ConvertValue(c.input, c.output, c.numerator, c.denominator, Value(c.value)), c.text);
}

// The scale is applied along with the unit factors: 100 * 100 / 700 = 14.2857 prints as 14.286.
// Zeros keep the sign arithmetic gives them, so -5 * 0 and 0 / -1 both print -0.000. INT32_MIN
// checks that the numerator's full negative range gets through, and the last case switches to the
// scientific form with its leading blank.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ConvertValueCases,
    ::testing::Values(
        ConversionCase{kIn, kMm, 1, 1, "1", "25.400 mm"}, ConversionCase{kFt, kIn, 1, 1, "1", "12.000 in"},
        ConversionCase{kYd, kMm, 1, 1, "1", "914.400 mm"}, ConversionCase{kYd, kFt, 1, 1, "1", "3.000 ft"},
        ConversionCase{kYd, kIn, 1, 1, "1", "36.000 in"}, ConversionCase{kFt, kYd, 1, 1, "3", "1.000 yd"},
        ConversionCase{kMm, kMm, 1, 50, "5000", "100.000 mm"}, ConversionCase{kMm, kMm, 100, 700, "100", "14.286 mm"},
        ConversionCase{kM, kCm, 1, 1, "1", "100.000 cm"}, ConversionCase{kMm, kM, 1, 1, "1", "0.001 m"},
        ConversionCase{kMm, kCm, 1, 1, "250", "25.000 cm"}, ConversionCase{kMm, kCm, 1, 1, "12.5", "1.250 cm"},
        ConversionCase{kMm, kMm, 1, 1, "0.0625", "0.063 mm"}, ConversionCase{kMm, kMm, 1, 1, "0", "0.000 mm"},
        ConversionCase{kMm, kMm, 1, 1, "-0.0", "-0.000 mm"}, ConversionCase{kMm, kMm, 0, 1, "-5", "-0.000 mm"},
        ConversionCase{kMm, kMm, -5, 1, "2", "-10.000 mm"}, ConversionCase{kMm, kMm, 1, -1, "0", "-0.000 mm"},
        ConversionCase{kMm, kMm, INT32_MIN, 1, "1", "-2147483648.000 mm"},
        // An input unit outside the catalogue counts as millimetres.
        ConversionCase{7, kCm, 1, 1, "10", "1.000 cm"}, ConversionCase{-1, kMm, 1, 1, "10", "10.000 mm"},
        // Infinity passes without a fault, also through a zero denominator.
        ConversionCase{kFt, kYd, 1, 1, "inf", "+Inf yd"}, ConversionCase{kMm, kMm, 1, 0, "inf", "+Inf mm"},
        ConversionCase{kMm, kMm, -1, 0, "inf", "-Inf mm"}, ConversionCase{kMm, kMm, 1, 1, "-inf", "-Inf mm"},
        ConversionCase{kMm, kMm, 1, 1, "1.234e40", " 1.2E+0040 mm"}));

// There is no output unit here because the test converts every case to millimetres.
struct FaultCase {
  UnitIndex input;
  std::int32_t numerator;
  std::int32_t denominator;
  const char* value;
  const char* text;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.text; }

class ConvertValueFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ConvertValueFaults, RaisesTheFault) {
  const FaultCase& c = GetParam();
  try {
    ConvertValue(c.input, kMm, c.numerator, c.denominator, Value(c.value));
    // Reached only if the conversion returned. An exception of another type is not caught below
    // and fails the test as well.
    FAIL() << "no fault";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), c.text);
  }
}

// The value is multiplied by the numerator before the division: 0 with scale 1 / 0 becomes 0 / 0
// and is invalid, whereas dividing 1 by 0 first would report a division by zero. 1e4931 yards fit
// the format, but times 914.4 they pass its limit of about 1.19e4932. 0x1p-16445 is the smallest
// denormal and must still count as nonzero when divided by 0.
INSTANTIATE_TEST_SUITE_P(Faults, ConvertValueFaults,
                         ::testing::Values(FaultCase{kMm, 1, 0, "5", "Floating point division by zero"},
                                           FaultCase{kMm, 1, 0, "0", "Invalid floating point operation"},
                                           FaultCase{kMm, 0, 0, "5", "Invalid floating point operation"},
                                           FaultCase{kMm, 0, 1, "inf", "Invalid floating point operation"},
                                           FaultCase{kYd, 1, 1, "1e4931", "Floating point overflow"},
                                           FaultCase{kMm, 1000, 1, "0x1.fffffffffffffffep16383",
                                                     "Floating point overflow"},
                                           FaultCase{kMm, 1, 0, "0x1p-16445", "Floating point division by zero"}));

// The foot's factor is one unit in the last place above 1/304.8: converting
// one millimetre exposes its exact bits.
TEST(ConvertValue, UsesTheFactorsBitForBit) {
  // One scope covers all the ConvertInScope calls below, whereas ConvertValue is called in these
  // tests without one.
  FpuScope scope;
  // The field 0x3FF6 is 9 below the bias 0x3FFF, so the value is about 1.68 * 2^-9 = 0.00328, the
  // feet in one millimetre.
  EXPECT_EQ(BitsOf(ConvertInScope(kMm, kFt, 1, 1, 1)), BitsOf(FromFields(false, 0x3FF6, 0xD7035C0D7035C0D8)));
  EXPECT_EQ(BitsOf(ConvertInScope(kMm, kCm, 1, 1, 1)), BitsOf(FromFields(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD)));
  EXPECT_EQ(BitsOf(ConvertInScope(kMm, kM, 1, 1, 1)), BitsOf(FromFields(false, 0x3FF5, 0x83126E978D4FDF3B)));
  EXPECT_EQ(BitsOf(ConvertInScope(kMm, kIn, 1, 1, 1)), BitsOf(FromFields(false, 0x3FFA, 0xA142850A142850A1)));
  EXPECT_EQ(BitsOf(ConvertInScope(kMm, kYd, 1, 1, 1)), BitsOf(FromFields(false, 0x3FF5, 0x8F5792B3A023D5E5)));
  EXPECT_EQ(BitsOf(ConvertInScope(kIn, kMm, 1, 1, 1)), BitsOf(FromFields(false, 0x4003, 0xCB33333333333333)));
}

TEST(ConvertValue, EndsInTheOutputUnitsAbbreviation) {
  EXPECT_EQ(ConvertValue(kMm, kYd, 1, 1, Decimal("914.4")), "1.000 yd");
  // Converting a unit to itself must give back 2.000 for the whole catalogue, so a unit added
  // later is covered without a new case.
  for (UnitIndex unit = 0; unit < kUnitCount; ++unit) {
    EXPECT_EQ(ConvertValue(unit, unit, 1, 1, Extended(2)),
              "2.000 " + std::string(kUnits[static_cast<std::size_t>(unit)].abbreviation));
  }
}

// The caller's rounding mode, exception masks and flags are its own: a
// conversion neither depends on them nor changes them, also when it faults.
TEST(ConvertValue, LeavesTheCallersFloatingPointStateAlone) {
  std::fenv_t callers;
  // Saved first, because the lines below change the rounding, the flags and the traps of the whole
  // thread.
  std::fegetenv(&callers);
  std::fesetround(FE_UPWARD);
  std::feclearexcept(FE_ALL_EXCEPT);
  // Two harmless flags are set on purpose, so that a conversion that wipes the caller's flags is
  // noticed as well as one that adds to them.
  std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
  // With these exceptions unmasked, a fault raised in the caller's own environment would end the
  // process with SIGFPE instead of an Error. feenableexcept is a glibc extension.
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
#ifdef TARVENIX_X87_EXTENDED
  // The control word also holds the x87 precision setting, which fegetround does not report.
  const std::uint16_t controlBefore = x87::ControlWord();
#endif

  EXPECT_EQ(ConvertValue(kMm, kMm, 100, 700, 100), "14.286 mm");
  EXPECT_THROW(ConvertValue(kMm, kMm, 1, 0, 5), Error);

#ifdef TARVENIX_X87_EXTENDED
  EXPECT_EQ(x87::ControlWord(), controlBefore);
#endif
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT | FE_UNDERFLOW);
  // Put back before the second half, or the upward rounding and the enabled traps would carry over
  // into it and into later tests.
  std::fesetenv(&callers);

  // Now from clean flags: the division by zero must reach the caller as an exception only, with no
  // flag left behind.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_THROW(ConvertValue(kMm, kMm, 1, 0, 5), Error);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(ConvertValue, RejectsAnOutputUnitOutsideTheCatalogue) {
  // The first index past the end and the one below the start. An unknown output unit is refused,
  // while an unknown input unit counts as millimetres.
  EXPECT_THROW(ConvertValue(kMm, kUnitCount, 1, 1, 1), std::out_of_range);
  EXPECT_THROW(ConvertValue(kMm, -1, 1, 1, 1), std::out_of_range);
}

}  // namespace
}  // namespace tarvenix
