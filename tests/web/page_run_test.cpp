// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's C++ on the host: its Calculate against the window's run and
// the tool's notation, its results as a Windows-1250 text file and as CSV of
// both kinds.

#include "web/page_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calculation_run.h"
#include "core/units.h"
#include "web/page_session.h"
#include "web/windows_1250.h"

namespace {

using tarvenix::UnitByName;
using tarvenix::web::PageSession;
using tarvenix::web::PageSettings;
using tarvenix::web::RunPage;

// Both unit names are dereferenced unchecked and must exist. The two halves of the scale stay
// text, as typed in the fields, so that a case can leave one empty. A fraction of 64 asks for
// results in 64ths of an inch; 0 asks for decimals.
PageSettings Settings(const char* from, const char* to, const char* numerator, const char* denominator,
                      unsigned fraction = 0) {
  return {*UnitByName(from), *UnitByName(to), numerator, denominator, fraction};
}

// The lines are the whole expected output, starting with the scale heading. An empty error stands
// for a run that reports none.
struct RunCase {
  PageSettings settings;
  std::string input;
  std::vector<std::string> lines;
  std::string error;
};

TEST(PageRun, GivesTheWindowsLinesAndTheModellersNotation) {
  // A value's own unit wins over the one set: with mm chosen, 66 ft is 792 in, and 792 / 87 =
  // 9.103 in, to the nearest 64th 9 7/64. In the same way 10' 6" is 3200.4 mm, and a fiftieth of
  // it 64.008 mm. A carriage return alone ends a line too. An arithmetic error ends the run: the
  // lines before it stay, and the 6 after 1e5000 gets no result. The empty numerator brings no
  // error here because there is no value to calculate.
  const RunCase cases[] = {
      {Settings("mm", "mm", "10", "762"), "20000\n", {"***** Skala 10 / 762 *****", "20000 mm = 262.467 mm"}, ""},
      {Settings("mm", "in", "1", "87", 64),
       "Coach: 66 ft",
       {"***** Skala 1 / 87 *****", "Coach: 66 ft = 9 7/64 in"},
       ""},
      {Settings("mm", "cm", "1", "1"),
       "250\r\n12.5\rx\n\n",
       {"***** Skala 1 / 1 *****", "250 mm = 25.000 cm", "12.5 mm = 1.250 cm"},
       ""},
      {Settings("mm", "mm", "1", "50"),
       "12,5\nPlatform: 10' 6\"\n",
       {"***** Skala 1 / 50 *****", "12,5 mm = 0.250 mm", "Platform: 10' 6\" = 64.008 mm"},
       ""},
      {Settings("mm", "mm", "", "1"), "", {"***** Skala  / 1 *****"}, ""},
      {Settings("mm", "mm", "1", "0"), "5\n6\n", {"***** Skala 1 / 0 *****"}, "Floating point division by zero."},
      {Settings("mm", "mm", "1", "1"),
       "5\n1e5000\n6\n",
       {"***** Skala 1 / 1 *****", "5 mm = 5.000 mm"},
       "Floating point overflow."},
      {Settings("mm", "mm", "0", "1"),
       "1\n1e6000\n",
       {"***** Skala 0 / 1 *****", "1 mm = 0.000 mm"},
       "Invalid floating point operation."},
  };
  for (const RunCase& c : cases) {
    const auto outcome = RunPage(c.settings, c.input);
    EXPECT_EQ(outcome.lines, c.lines) << c.input;
    EXPECT_EQ(outcome.error.value_or(""), c.error) << c.input;
  }
}

// A plain number line is exactly the window's line, however it is written.
// The lines that are not values are counted, as the window counts them; a
// NUL inside a line is one of its characters, not the end of the text.
TEST(PageRun, CountsTheLinesItSkips) {
  struct SkipCase {
    std::string input;
    std::vector<std::string> lines;
    long skipped;
  };
  // The literal is split after the NUL because \03 would be read as a single octal escape. Its
  // length of 9 is given since the string would otherwise end at the NUL; a changed text needs a
  // new count. The 2, the NUL and the 3 form one unreadable line, so one is skipped. Empty lines
  // are not counted, as the last case shows.
  const SkipCase cases[] = {
      {"abc\n20000\n12.5.3\n", {"***** Skala 1 / 1 *****", "20000 mm = 20000.000 mm"}, 2},
      {std::string("1\n2\0"
                   "3\n4\n5",
                   9),
       {"***** Skala 1 / 1 *****", "1 mm = 1.000 mm", "4 mm = 4.000 mm", "5 mm = 5.000 mm"},
       1},
      {"\n\n7\n\n", {"***** Skala 1 / 1 *****", "7 mm = 7.000 mm"}, 0},
  };
  for (const SkipCase& c : cases) {
    const auto outcome = RunPage(Settings("mm", "mm", "1", "1"), c.input);
    EXPECT_EQ(outcome.lines, c.lines);
    EXPECT_EQ(outcome.skipped, c.skipped);
  }
  // The count belongs to the latest run and does not add up over the session: 2 after the first
  // run, 0 after a run whose only line is a value. Clear resets it as well.
  PageSession session;
  session.Calculate(Settings("mm", "mm", "1", "1"), "abc\n20000\n12.5.3\n");
  EXPECT_EQ(session.LastSkipped(), 2);
  session.Calculate(Settings("mm", "mm", "1", "1"), "5\n");
  EXPECT_EQ(session.LastSkipped(), 0);
  session.Calculate(Settings("mm", "mm", "1", "1"), "x\n");
  session.Clear();
  EXPECT_EQ(session.LastSkipped(), 0);
}

TEST(PageRun, PlainNumbersAreTheWindowsRun) {
  // No results are written down here; the window's own run supplies them. The spellings are those
  // where two readers could easily differ: a negative zero, a lone point, a point with no digits
  // after it, leading zeros, exponents.
  const std::vector<std::string> input = {"5000", "12.5", "-0", "1e6000", ".", "5.", "0.0625", "1.2e36", "007"};
  std::string text;
  for (const std::string& line : input) text += line + "\n";
  for (const char* to : {"mm", "cm", "m", "in", "ft", "yd"}) {
    const auto window = tarvenix::Calculate(input, *UnitByName("ft"), *UnitByName(to), "100", "700");
    const auto page = RunPage(Settings("ft", to, "100", "700"), text);
    EXPECT_EQ(page.lines, window.lines) << to;
  }
}

TEST(Windows1250, EncodesWhatTheCodePageHoldsAndRefusesTheRest) {
  // One character the code page lacks refuses the whole text, without a substitute, as with Ø and
  // the arrow. The last input is the first byte of a two-byte UTF-8 character with the second
  // missing.
  const struct {
    std::string utf8;
    std::optional<std::string> bytes;
  } cases[] = {
      {"Żuraw: 250 mm", std::string("\xAF") + "uraw: 250 mm"},
      {"Fuß ł € „x”", std::string("Fu\xDF \xB3 \x80 \x84x\x94")},
      {"ASCII 12.5", std::string("ASCII 12.5")},
      {"Ø 5 mm", std::nullopt},
      {"→", std::nullopt},
      {"\xC3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(tarvenix::web::ToWindows1250(c.utf8), c.bytes) << c.utf8;
}

// The page's CSV is the window's saved CSV: fields quoted where they hold the
// separator, a comma, a double quote or a line end; with ";" a decimal comma
// in the result only; a run without inch fractions has an empty fraction
// field when another run has them.
TEST(PageSession, CsvAsTheWindowSavesIt) {
  // Two runs share the session because the fraction column appears as soon as one of them has
  // fractions; the rows of the first run then end in an empty field. 1/16 in at 1:2 is 0.03125 in,
  // shown as 0.031 and as 1/32 in.
  PageSession session;
  EXPECT_EQ(session.Calculate(Settings("m", "mm", "1", "72"), "Hull length: 120\na;b: 12,5\n"), "");
  EXPECT_EQ(session.Calculate(Settings("in", "in", "1", "2", 64), "Rail \"port\": 1/16\n3 1/2\n"), "");
  std::string file;
  long bad = 0;
  ASSERT_TRUE(session.Export(tarvenix::web::ExportKind::kCsv, file, bad));
  EXPECT_EQ(file,
            "\xEF\xBB\xBFratio,label,input,input unit,result,result unit,fraction\r\n"
            "1 / 72,Hull length,120,m,1666.667,mm,\r\n"
            "1 / 72,a;b,\"12,5\",m,173.611,mm,\r\n"
            "1 / 2,\"Rail \"\"port\"\"\",1/16,in,0.031,in,1/32 in\r\n"
            "1 / 2,,3 1/2,in,1.750,in,1 3/4 in\r\n");
  // The same string is passed again, and the exact comparison shows that Export replaces its
  // content instead of appending.
  ASSERT_TRUE(session.Export(tarvenix::web::ExportKind::kCsvDecimalComma, file, bad));
  EXPECT_EQ(file,
            "\xEF\xBB\xBFratio;label;input;input unit;result;result unit;fraction\r\n"
            "1 / 72;Hull length;120;m;1666,667;mm;\r\n"
            "1 / 72;\"a;b\";\"12,5\";m;173,611;mm;\r\n"
            "1 / 2;\"Rail \"\"port\"\"\";1/16;in;0,031;in;1/32 in\r\n"
            "1 / 2;;3 1/2;in;1,750;in;1 3/4 in\r\n");
}

TEST(PageSession, ResultsAccumulateAndExportAsTextAndCsv) {
  // The second run fails at its first value. Its heading stays in the results and in the text
  // export, but the CSV has no row for it, since rows come from values. With no inch fractions in
  // either run the CSV has no fraction column.
  PageSession session;
  EXPECT_EQ(session.Calculate(Settings("mm", "cm", "1", "50"), "Żuraw: 250\n12,5\n"), "");
  EXPECT_EQ(session.Calculate(Settings("mm", "mm", "1", "0"), "5\n"), "Floating point division by zero.");
  EXPECT_EQ(session.ResultsText(),
            "***** Skala 1 / 50 *****\nŻuraw: 250 mm = 0.500 cm\n12,5 mm = 0.025 cm\n***** Skala 1 / 0 *****\n");
  std::string file;
  long bad = 0;
  // The text export turns each line end into CR LF and Ż into the single byte AF of Windows-1250.
  ASSERT_TRUE(session.Export(tarvenix::web::ExportKind::kText, file, bad));
  EXPECT_EQ(file,
            "***** Skala 1 / 50 *****\r\n\xAFuraw: 250 mm = 0.500 cm\r\n12,5 mm = 0.025 cm\r\n"
            "***** Skala 1 / 0 *****\r\n");
  ASSERT_TRUE(session.Export(tarvenix::web::ExportKind::kCsv, file, bad));
  EXPECT_EQ(file,
            "\xEF\xBB\xBFratio,label,input,input unit,result,result unit\r\n"
            "1 / 50,Żuraw,250,mm,0.500,cm\r\n1 / 50,,\"12,5\",mm,0.025,cm\r\n");
  ASSERT_TRUE(session.Export(tarvenix::web::ExportKind::kCsvDecimalComma, file, bad));
  EXPECT_EQ(file,
            "\xEF\xBB\xBFratio;label;input;input unit;result;result unit\r\n"
            "1 / 50;Żuraw;250;mm;0,500;cm\r\n1 / 50;;\"12,5\";mm;0,025;cm\r\n");
  session.Calculate(Settings("mm", "mm", "1", "1"), "Ø: 5\n");
  EXPECT_FALSE(session.Export(tarvenix::web::ExportKind::kText, file, bad));
  EXPECT_EQ(bad, 6);
  session.Clear();
  EXPECT_EQ(session.ResultsText(), "");
}

}  // namespace
