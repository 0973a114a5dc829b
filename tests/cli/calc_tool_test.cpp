// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tarvenix-calc program as a user would and checks its output,
// error text and exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tarvenix_version.h"
#include "tests/cli/calc_tool_fixture.h"

namespace {

using tarvenix::testing::CalcTool;
using tarvenix::testing::Result;
namespace fs = std::filesystem;

// Lines that hold no number, and empty ones, are passed over without a message and do not change
// the status.
TEST_F(CalcTool, ConvertsStandardInputLikeTheCalculateCommand) {
  const Result r = Run({"--scale", "1/50"}, "5000\n12.5\nnot a number\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "***** Skala 1 / 50 *****\n5000 mm = 100.000 mm\n12.5 mm = 0.250 mm\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CalcTool, ReadsFilesInOrderWithEitherLineBreakAndAnUnterminatedLastLine) {
  // "2" ends its file without a line break, so it must be closed off before "3" is read; joined
  // together they would give 23 yd. The CR before the first line break must not reach the output
  // either.
  const fs::path a = File("a.txt", "1\r\n2"), b = File("b.txt", "3\n");
  const Result r = Run({"--from", "yd", "--to", "ft", a.string(), b.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "***** Skala 1 / 1 *****\n1 yd = 3.000 ft\n2 yd = 6.000 ft\n3 yd = 9.000 ft\n");
}

TEST_F(CalcTool, TakesRawScaleTextsAsTheWindowDoes) {
  // The header repeats the scale texts as typed. A zero result divided by -4 is negative zero,
  // which keeps its sign in "-0.000".
  EXPECT_EQ(Run({"--numerator", "", "--denominator", "-4", "--to", "cm"}, "8\n").out,
            "***** Skala  / -4 *****\n8 mm = -0.000 cm\n");
  // A scale typed as whole numbers is not reduced, so the header says 100 / 700 and not 1 / 7.
  EXPECT_EQ(Run({"--scale=100/700"}, "100").out, "***** Skala 100 / 700 *****\n100 mm = 14.286 mm\n");
  EXPECT_EQ(Run({"--scale", "1 / 2"}, "4").out, "***** Skala 1 / 2 *****\n4 mm = 2.000 mm\n");
}

TEST_F(CalcTool, AFaultWritesTheLinesBeforeItAndTheErrorText) {
  // 1/0 is readable as a scale and fails only when the first value is divided. The header has been
  // written by then, and the status is 1.
  const Result zero = Run({"--scale", "1/0"}, "5\n6\n");
  EXPECT_EQ(zero.status, 1);
  EXPECT_EQ(zero.out, "***** Skala 1 / 0 *****\n");
  EXPECT_EQ(zero.err, "tarvenix-calc: Floating point division by zero.\n");

  // 1e5000 is beyond the range of long double. The line before it is kept, and the valid line
  // after it is not converted.
  const Result overflow = Run({}, "1\n1e5000\n2\n");
  EXPECT_EQ(overflow.status, 1);
  EXPECT_EQ(overflow.out, "***** Skala 1 / 1 *****\n1 mm = 1.000 mm\n");
  EXPECT_EQ(overflow.err, "tarvenix-calc: Floating point overflow.\n");
}

TEST_F(CalcTool, UsageErrorsAndUnreadableFilesWriteNothingAndExitWithTwo) {
  const fs::path good = File("good.txt", "1\n");
  // The readable file comes before the missing one, yet nothing may be written: the tool has to
  // find out about every file before it starts its output. "150" fails for want of a second
  // number, and --scale cannot be combined with --numerator.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--from", "furlong"},
                                               {"--scale", "150"},
                                               {"--bogus"},
                                               {"--to"},
                                               {"--scale", "1/2", "--numerator", "3"},
                                               {good.string(), (dir_ / "missing.txt").string()},
                                               {dir_.string()}}) {
    const Result r = Run(args, "1\n");
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_NE(r.err.find("tarvenix-calc: "), std::string::npos) << args[0];
  }
  EXPECT_NE(Run({(dir_ / "missing.txt").string()}).err.find("missing.txt"), std::string::npos);
}

TEST_F(CalcTool, ShowsHelpAndVersion) {
  // TARVENIX_VERSION has to be a string literal, because it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(Run({"--version"}).out, "tarvenix-calc " TARVENIX_VERSION "\n");
  const Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--scale N/D"), std::string::npos);
}

TEST_F(CalcTool, KeepsLinesWholeAcrossReadBlocks) {
  // Lines longer than the tool's read block, and many short ones.
  std::string input(3 << 20, '0');
  // Over three million zeros and a 7 form a single number. Its value is 7, but the output must
  // echo every digit, so the line has to survive being read in pieces.
  input += "7\n";
  std::string expected = "***** Skala 1 / 1 *****\n" + input.substr(0, input.size() - 1) + " mm = 7.000 mm\n";
  for (int i = 0; i < 200000; ++i) {
    input += "1\n";
    expected += "1 mm = 1.000 mm\n";
  }
  const Result r = Run({}, input);
  EXPECT_EQ(r.status, 0);
  // Compares inside EXPECT_TRUE because EXPECT_EQ would print both texts, several megabytes, on a
  // failure.
  EXPECT_TRUE(r.out == expected) << "output differs, " << r.out.size() << " bytes instead of " << expected.size();
}

// Under a file-size limit (ulimit -f) a write past it raises SIGXFSZ, which
// would end the tool without a word: it ends with status 2 and the system's
// reason instead, the output cut at the limit, in every output format, and
// also when a long line's temporary file reaches the limit.
TEST_F(CalcTool, ReportsAWriteBeyondTheFileSizeLimit) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::size_t blockSize;
    const char* message;
  };
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += std::to_string(i) + ".5\n";
  // The first two cases overrun the limit with the output itself, as text and as csv. The third
  // has little output, but its line of 100001 digits is far longer than the block size of 16 and
  // goes to a temporary file, which reaches the limit first.
  const Case cases[] = {
      {{"-s", "1:72"}, lines, 0, "tarvenix-calc: write error: File too large\n"},
      {{"--read-units", "-t", "in", "--fraction", "64", "--format", "csv"},
       lines,
       0,
       "tarvenix-calc: write error: File too large\n"},
      {{},
       "5\n" + std::string(100000, '0') + "1\n",
       16,
       "tarvenix-calc: cannot keep a long line in a temporary file: write: File too large\n"},
  };
  for (const Case& c : cases) {
    const fs::path out = dir_ / "limited.txt";
    // A run without the limit supplies the full output for the comparison below. TMPDIR keeps the
    // temporary files in the test's own folder.
    const Result whole = RunWith(c.args, {File("stdin", c.input), {}, {"TMPDIR=" + dir_.string()}, {}, c.blockSize});
    ASSERT_EQ(whole.status, 0) << whole.err;
    // 40 blocks of 1024 bytes for this shell and everything the tool writes
    const Result r =
        RunWith(c.args, {File("stdin", c.input), out, {"TMPDIR=" + dir_.string()}, "ulimit -f 40; ", c.blockSize});
    EXPECT_EQ(r.status, 2) << c.args.size();
    EXPECT_EQ(r.err, c.message);
    const std::string written = tarvenix::testing::ReadFile(out);
    EXPECT_LE(written.size(), 40u * 1024);
    // What was written must be an exact beginning of the full output: cut off, but with nothing
    // lost or repeated before the cut.
    EXPECT_TRUE(whole.out.starts_with(written)) << written.size() << " bytes written";
  }
}

TEST_F(CalcTool, ReportsAFailedWrite) {
  // Linux provides /dev/full, where every write fails as if the disk were full; systems without it
  // skip the test.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Result r = Run({}, "1\n", "/dev/full");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("write error"), std::string::npos) << r.err;
}

}  // namespace
