// SPDX-License-Identifier: GPL-3.0-or-later
// The reading rules of one line, in process: which lines read, with which
// label, unit and value, and which are skipped.

#include "notation/unit_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/error.h"
#include "core/extended.h"
#include "core/parse_decimal.h"
#include "core/units.h"

namespace {

using tarvenix::Extended;
using tarvenix::FpuScope;
using tarvenix::UnitByName;
using tarvenix::UnitIndex;
using tarvenix::notation::LineReading;
using tarvenix::notation::ReadingRules;
using tarvenix::notation::ReadLine;

// Feeds single lines to ReadLine and checks either the LineReading it fills or its refusal. One
// table of readable lines and one of unreadable lines drive the first two tests; the rest cover
// the decimal comma, reading with units off, and overflow. Each test builds its ReadingRules from
// a default unit and two switches, units and decimal comma, and opens an FpuScope before it reads
// or compares values. Unit dereferences the lookup unchecked, so tables may only use abbreviations
// that UnitByName knows.
UnitIndex Unit(std::string_view abbreviation) { return *UnitByName(abbreviation); }

struct ReadCase {
  std::string_view line;
  // Empty when the line has none. The last separator wins and earlier ones stay in the label: "A:
  // B: 2 mm" gives "A: B", and "Part\t\t5 m" keeps one tab.
  std::string_view label;
  // The measure as typed, without the label and outer blanks; typographic marks and inner
  // non-breaking spaces stay unchanged.
  std::string_view written;
  std::string_view unit;  // abbreviation of the unit the value is in
  // False for a bare number, which takes the unit of the rules. A foot mark is enough to make it
  // true, even when the inches after it have no mark.
  bool unitWritten;
  // Feet with inches count in inches: 31' 6 is 31 * 12 + 6 = 378.
  std::string_view value;  // exact decimal text of the value read
};

// Every value here is exact in binary, so the reading must give its bits.
constexpr ReadCase kReadCases[] = {
    {"120 m", "", "120 m", "m", true, "120"},
    {"16.5m", "", "16.5m", "m", true, "16.5"},
    {"4.5\"", "", "4.5\"", "in", true, "4.5"},
    {"7'", "", "7'", "ft", true, "7"},
    {"7 FT", "", "7 FT", "ft", true, "7"},
    {"5' 6\"", "", "5' 6\"", "in", true, "66"},
    {"5'6\"", "", "5'6\"", "in", true, "66"},
    // Plain-text marks: two apostrophes for inches, and inches after the foot mark without theirs.
    {"6''", "", "6''", "in", true, "6"},
    {"5'6''", "", "5'6''", "in", true, "66"},
    {"5' 6", "", "5' 6", "in", true, "66"},
    {"5'6", "", "5'6", "in", true, "66"},
    {"5'-6", "", "5'-6", "in", true, "66"},
    {"5' 6 1/2", "", "5' 6 1/2", "in", true, "66.5"},
    {"Maszt, przedni: 31' 6", "Maszt, przedni", "31' 6", "in", true, "378"},
    {"5 ft 6 in", "", "5 ft 6 in", "in", true, "66"},
    {"5' 6-1/2\"", "", "5' 6-1/2\"", "in", true, "66.5"},
    {"5' 6 1/2\"", "", "5' 6 1/2\"", "in", true, "66.5"},
    {"12 1/2\"", "", "12 1/2\"", "in", true, "12.5"},
    {"12-1/2 in", "", "12-1/2 in", "in", true, "12.5"},
    {"3/64\"", "", "3/64\"", "in", true, "0.046875"},
    {"-1/16 in", "", "-1/16 in", "in", true, "-0.0625"},
    {"+2 yards", "", "+2 yards", "yd", true, "2"},
    {"3 1/2", "", "3 1/2", "cm", false, "3.5"},
    {"42", "", "42", "cm", false, "42"},
    {"1e3", "", "1e3", "cm", false, "1000"},
    {"Hull length: 120 m", "Hull length", "120 m", "m", true, "120"},
    {"Mast: 5' 6\"   ", "Mast", "5' 6\"", "in", true, "66"},
    {"A: B: 2 mm", "A: B", "2 mm", "mm", true, "2"},
    {"Post\t3 in", "Post", "3 in", "in", true, "3"},
    // As plans and PDFs write them: a dash between feet and inches, prime
    // marks, typographic quotes, vulgar fractions, non-breaking spaces.
    {"6'-6\"", "", "6'-6\"", "in", true, "78"},
    {"6' - 6\"", "", "6' - 6\"", "in", true, "78"},
    {"6'-6 1/2\"", "", "6'-6 1/2\"", "in", true, "78.5"},
    {"45\u2032 6\u2033", "", "45\u2032 6\u2033", "in", true, "546"},
    {"10\u2019 6\u201D", "", "10\u2019 6\u201D", "in", true, "126"},
    {"7\u2032", "", "7\u2032", "ft", true, "7"},
    {"3\u00BD\"", "", "3\u00BD\"", "in", true, "3.5"},
    {"\u00BD\"", "", "\u00BD\"", "in", true, "0.5"},
    {"5' 6\u00BD\"", "", "5' 6\u00BD\"", "in", true, "66.5"},
    {"5' 6 \u00BC\u2033", "", "5' 6 \u00BC\u2033", "in", true, "66.25"},
    {"\u215C in", "", "\u215C in", "in", true, "0.375"},
    {"2\u00BE", "", "2\u00BE", "cm", false, "2.75"},
    {"Coach:\u00A066\u00A0ft", "Coach", "66\u00A0ft", "ft", true, "66"},
    {"Deck\u00A0beam: 10'\u202F6\"\u00A0", "Deck\u00A0beam", "10'\u202F6\"", "in", true, "126"},
    {"\u00A03\u00A01/2 in", "", "3\u00A01/2 in", "in", true, "3.5"},
    {"\u00D8 rail: 12 mm", "\u00D8 rail", "12 mm", "mm", true, "12"},
    {"Part\t\t5 m", "Part\t", "5 m", "m", true, "5"},
    {"A\tB\t5 m", "A\tB", "5 m", "m", true, "5"},
    {"\tlabel\t5 m", "\tlabel", "5 m", "m", true, "5"},
    {"A\tB: 5 m", "A\tB", "5 m", "m", true, "5"},
    {"Note: deck\t2 mm", "Note: deck", "2 mm", "mm", true, "2"},
};

TEST(ReadLine, ReadsEachNotationWithItsLabelUnitAndExactValue) {
  // No line in the table writes cm, so a reading in cm can only have taken the default unit.
  const ReadingRules rules{Unit("cm"), true, false};
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(std::string(c.line));
    FpuScope scope;
    LineReading reading;
    // A refused line leaves nothing to compare, so the test stops here and the rows after it are
    // not tried.
    ASSERT_TRUE(ReadLine(c.line, rules, reading));
    EXPECT_EQ(reading.label, c.label);
    EXPECT_EQ(reading.written, c.written);
    EXPECT_EQ(reading.unit, Unit(c.unit));
    EXPECT_EQ(reading.unitWritten, c.unitWritten);
    // Compared without a tolerance, so a new row needs a value that binary holds exactly, such as
    // 3/64 = 0.046875.
    EXPECT_TRUE(reading.value == *tarvenix::ParseDecimal(c.value));
  }
}

// Many of these are near misses of readable lines: "5' 6" reads but "5 ft 6" does not, and "Mast
// 5' 6\"" lacks the colon or tab that ends a label.
constexpr std::string_view kUnreadable[] = {
    "",        "Hull length:", "5' 6'",        "5 ft 6", "1/0\"",           "5' 1/2' ",  "3/64 ft 1",
    "6'''",    "5'' 6",        "5' 6 ft",      "5' 6 m", "5'6'''",          "12 m 3 in", "5 parsecs",
    "inches",  "- 3 in",       "5' 6\" extra", "1,5 m",  "3 1/2 1/2 in",    "1/2/3 in",  "Mast 5' 6\"",
    ": 5 m x", "5 m 6 in",     "6'--6\"",      "6'-\"",  "3\u00BD\u00BD\"", "\u00BD3\"", "5 m - 6 in",
    "\u2033",
};

TEST(ReadLine, SkipsWhatItCannotRead) {
  // The decimal comma is off here, which is why "1,5 m" belongs in the table.
  const ReadingRules rules{Unit("mm"), true, false};
  for (const std::string_view line : kUnreadable) {
    SCOPED_TRACE(std::string(line));
    FpuScope scope;
    LineReading reading;
    EXPECT_FALSE(ReadLine(line, rules, reading));
  }
}

TEST(ReadLine, DecimalCommaReadsAsAPointWithAndWithoutUnits) {
  struct Case {
    bool units;
    std::string_view line;
    std::string_view value;
  };
  // The last row has units off, so the comma is also tried on a plain number.
  constexpr Case kCases[] = {{true, "12,5 mm", "12.5"}, {true, "Rail: 1,25 in", "1.25"}, {false, "16,5", "16.5"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.line));
    FpuScope scope;
    LineReading reading;
    ASSERT_TRUE(ReadLine(c.line, ReadingRules{Unit("mm"), c.units, true}, reading));
    EXPECT_TRUE(reading.value == *tarvenix::ParseDecimal(c.value));
  }
}

TEST(ReadLine, WithoutUnitsTheWholeLineIsThePlainNumber) {
  const ReadingRules rules{Unit("ft"), false, false};
  FpuScope scope;
  LineReading reading;
  ASSERT_TRUE(ReadLine("  16.5", rules, reading));
  EXPECT_EQ(reading.unit, Unit("ft"));
  EXPECT_FALSE(reading.unitWritten);
  EXPECT_EQ(reading.written, "16.5");
  // The echo keeps the leading blanks that the written text drops.
  EXPECT_EQ(reading.echo, "  16.5");
  // "Part: 3" shows that labels are refused too, not only units and marks.
  for (const std::string_view line : {"16.5 m", "5' 6\"", "Part: 3"}) {
    SCOPED_TRACE(std::string(line));
    EXPECT_FALSE(ReadLine(line, rules, reading));
  }
}

TEST(ReadLine, ValueBeyondTheExtendedRangeIsAnOverflow) {
  const ReadingRules rules{Unit("mm"), true, false};
  FpuScope scope;
  LineReading reading;
  // Each number fits by itself, since the largest 80-bit extended is about 1.19e4932, but 1e4932
  // feet are 1.2e4933 inches. This throws, whereas an unreadable line returns false.
  EXPECT_THROW(ReadLine("1e4932' 1e4932\"", rules, reading), tarvenix::Error);
}

}  // namespace
