// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenix-calc as modellers and scripts use it: scale and unit spellings,
// reported skipped lines, byte order marks, and its edges under large inputs,
// many files and limits.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/cli/calc_tool_fixture.h"

namespace {

using tarvenix::testing::CalcTool;
using tarvenix::testing::Launch;
using tarvenix::testing::Result;
namespace fs = std::filesystem;

// An accepted ratio is echoed in the header without its blanks and unreduced, and both separators
// come out as a slash: 100:700 stays 100 / 700 and gives 720 * 100 / 700 = 102.857. A missing
// side, a third part, a word or an eleven-digit number is refused.
TEST_F(CalcTool, ReadsScalesWrittenEitherWay) {
  struct Case {
    const char* scale;
    const char* out;  // empty: refused
  };
  const Case cases[] = {
      {"1:72", "***** Skala 1 / 72 *****\n720 mm = 10.000 mm\n"},
      {"1/72", "***** Skala 1 / 72 *****\n720 mm = 10.000 mm\n"},
      {" 1 : 72 ", "***** Skala 1 / 72 *****\n720 mm = 10.000 mm\n"},
      {"100:700", "***** Skala 100 / 700 *****\n720 mm = 102.857 mm\n"},
      {"1:", ""},
      {":72", ""},
      {"1-72", ""},
      {"1:7:2", ""},
      {"one:72", ""},
      {"1:99999999999", ""},
  };
  for (const Case& c : cases) {
    const Result r = Run({"--scale", c.scale}, "720\n");
    EXPECT_EQ(r.out, c.out) << c.scale;
    // The empty text serves two purposes: it marks the case as refused, and the comparison above
    // then demands that not even the header was written.
    if (*c.out == '\0') {
      EXPECT_EQ(r.status, 2) << c.scale;
      EXPECT_NE(r.err.find("N/D or N:D"), std::string::npos) << r.err;
    }
  }
}

// Names are matched as whole spellings, not as a stem with an optional s, so "inchs" is refused
// while "inch" and "Inches" pass. Whatever spelling was given, the result line carries the
// abbreviation.
TEST_F(CalcTool, TakesUnitNamesInAnyCaseAndWritesAbbreviations) {
  struct Case {
    const char* name;
    const char* out;  // for 1 of the unit in millimetres; empty: refused
  };
  const Case cases[] = {
      {"MM", "1 mm = 1.000 mm"},
      {"Millimetres", "1 mm = 1.000 mm"},
      {"millimeter", "1 mm = 1.000 mm"},
      {"centimeters", "1 cm = 10.000 mm"},
      {"Metre", "1 m = 1000.000 mm"},
      {"METERS", "1 m = 1000.000 mm"},
      {"inch", "1 in = 25.400 mm"},
      {"Inches", "1 in = 25.400 mm"},
      {"FT", "1 ft = 304.800 mm"},
      {"foot", "1 ft = 304.800 mm"},
      {"FEET", "1 ft = 304.800 mm"},
      {"Yard", "1 yd = 914.400 mm"},
      {"yards", "1 yd = 914.400 mm"},
      {"furlong", ""},
      {"inchs", ""},
      {"", ""},
      {"m m", ""},
  };
  for (const Case& c : cases) {
    const Result r = Run({"--from", c.name, "--no-header"}, "1\n");
    if (*c.out == '\0') {
      EXPECT_EQ(r.status, 2) << c.name;
      // None of the refused names contains "inches", so a match must come from the message's own
      // wording and not from an echo of the argument.
      EXPECT_NE(r.err.find("inches"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.name;
    }
  }
  EXPECT_EQ(Run({"--to", "Feet", "--no-header"}, "304.8\n").out, "304.8 mm = 1.000 ft\n");
}

TEST_F(CalcTool, StrictReportsEverySkippedLineAndExitsWithThree) {
  const fs::path parts = File("parts.txt", "5000\n12,5\n\n7\r\n5000 \nx");
  const Result strict = Run({"--strict", parts.string(), "-"}, "1\nabc\n");
  EXPECT_EQ(strict.status, 3);
  EXPECT_EQ(strict.out, "***** Skala 1 / 1 *****\n5000 mm = 5000.000 mm\n7 mm = 7.000 mm\n1 mm = 1.000 mm\n");
  const std::string file = parts.string();
  EXPECT_EQ(strict.err, "tarvenix-calc: " + file + ":2: not a number: 12,5\ntarvenix-calc: " + file +
                            ":5: not a number: 5000 \ntarvenix-calc: " + file +
                            ":6: not a number: x\ntarvenix-calc: -:2: not a number: abc\n");

  const Result quiet = Run({parts.string()});
  EXPECT_EQ(quiet.status, 0);
  // The last "1 mm" starts the result that came from standard input. Cutting there leaves the
  // header and the two results of the file, which is all this run reads.
  EXPECT_EQ(quiet.out, strict.out.substr(0, strict.out.rfind("1 mm")));
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(Run({"--strict"}, "1\n\n2\n").status, 0);
}

TEST_F(CalcTool, ConvertsAModellersListAndReportsTheLineWithAComma) {
  // The feet become millimetres before the scale divides them: 5000 * 304.8 / 50 = 30480 and 7 *
  // 304.8 / 50 = 42.672.
  const Result r = Run({"--scale", "1:50", "--from", "FEET", "--to", "Millimetres", "--strict"}, "5000\n12,5\n7\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "***** Skala 1 / 50 *****\n5000 ft = 30480.000 mm\n7 ft = 42.672 mm\n");
  EXPECT_EQ(r.err, "tarvenix-calc: -:2: not a number: 12,5\n");
}

TEST_F(CalcTool, IgnoresAByteOrderMarkAtTheStartOfEachSource) {
  const std::string mark = "\xEF\xBB\xBF";
  // Only a mark in the first bytes of a source is dropped. The one before the 2 belongs to its
  // line, makes it no number, and comes back in the report.
  const fs::path a = File("a.txt", mark + "1\n" + mark + "2\n"), b = File("b.txt", mark + "3");
  const Result r = Run({"--strict", "--no-header", "-", a.string(), b.string()}, mark + "4\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "4 mm = 4.000 mm\n1 mm = 1.000 mm\n3 mm = 3.000 mm\n");
  EXPECT_EQ(r.err, "tarvenix-calc: " + a.string() + ":2: not a number: " + mark + "2\n");
}

TEST_F(CalcTool, WritesResultsOnlyWithoutTheHeader) {
  EXPECT_EQ(Run({"--no-header", "--scale", "1:2"}, "4\nx\n6").out, "4 mm = 2.000 mm\n6 mm = 3.000 mm\n");
  EXPECT_EQ(Run({"--no-header"}, "").out, "");
}

TEST_F(CalcTool, EndsLinesAtALoneCarriageReturnAsTheWindowDoes) {
  EXPECT_EQ(Run({"--no-header"}, "5\r\n6\r").out, "5 mm = 5.000 mm\n6 mm = 6.000 mm\n");
  // The two carriage returns after the 6 enclose an empty line, which is skipped like any other
  // and adds nothing to the output.
  EXPECT_EQ(Run({"--no-header"}, "5\r6\r\r7").out, "5 mm = 5.000 mm\n6 mm = 6.000 mm\n7 mm = 7.000 mm\n");
}

TEST_F(CalcTool, HelpListsExitStatusesAndExamples) {
  const std::string help = Run({"--help"}).out;
  for (const char* text :
       {"  0  done", "  1  floating-point fault", "  2  usage error, unreadable input or failed write", "  3  --strict",
        "Examples:\n  printf", "\n  tarvenix-calc --from feet"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

// The header repeats the scale texts, so a line break inside one would start a new output line.
// The first case would then read like a genuine result, "5 mm = 5.000 mm".
TEST_F(CalcTool, RefusesScaleTextsWithLineBreaks) {
  // The first element names its type so that the list's element type can be deduced; the bare
  // braces after it carry none.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--numerator", "1\n5 mm = 5.000 mm"},
                                               {"--denominator", "2\r"},
                                               {"--scale", "1:\n2"}}) {
    const Result r = Run(args, "5\n");
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_EQ(r.out, "") << args[1];
  }
}

// A refused count must leave the output empty. These runs do not pass --no-header, so this also
// shows that the check comes before the header is written.
TEST_F(CalcTool, TakesAThreadCountFromOneUp) {
  for (const char* jobs : {"0", "-1", "x", "1.5", "257", ""}) {
    const Result r = Run({"--jobs", jobs}, "5\n");
    EXPECT_EQ(r.status, 2) << jobs;
    EXPECT_EQ(r.out, "") << jobs;
  }
  EXPECT_EQ(Run({"--jobs", "2", "--no-header"}, "5\n").out, "5 mm = 5.000 mm\n");
}

TEST_F(CalcTool, UnreadableStandardInputFailsBeforeAnyOutput) {
  // A folder can be opened for reading, but reading from it fails, so this case reaches the tool's
  // first read and not just its start.
  const Result folder = RunWith({}, {dir_, {}, {}, {}});
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.out, "");
  EXPECT_NE(folder.err.find("standard input"), std::string::npos) << folder.err;

  // Without an input path, RunWith closes descriptor 0 in the child; "-" then names a standard
  // input that does not exist.
  const Result closed = RunWith({"-"}, {std::nullopt, {}, {}, {}});
  EXPECT_EQ(closed.status, 2);
  EXPECT_EQ(closed.out, "");
}

// With 1100 files and at most 1024 open descriptors, the run can succeed only if files are closed
// again before the last ones are opened.
TEST_F(CalcTool, OpensEachFileWhenItsTurnComes) {
  std::vector<std::string> args{"--no-header"};
  std::string expected;
  for (int i = 0; i < 1100; ++i) {
    args.push_back(File("part" + std::to_string(i), std::to_string(i) + "\n").string());
    expected += std::to_string(i) + " mm = " + std::to_string(i) + ".000 mm\n";
  }
  const Result r = RunWith(args, {File("stdin", ""), {}, {}, "ulimit -n 1024; "});
  EXPECT_EQ(r.status, 0) << r.err;
  // Comparing inside EXPECT_TRUE keeps a failure to one size instead of printing 1100 lines.
  EXPECT_TRUE(r.out == expected) << r.out.size() << " bytes";
}

// Lines far larger than the memory the tool may take, from a pipe, under an
// address space limit of 100 MB. AddressSanitizer reserves terabytes of
// address space up front, so its build runs the same lines without the limit.
TEST_F(CalcTool, JudgesAHugeLineInBoundedMemory) {
#ifdef TARVENIX_SANITIZED
  constexpr const char* kLimit = "";
#else
  // The shell counts this limit in units of 1024 bytes, so it allows 102.4 million bytes: too
  // little for the tool to hold a line of 100 million characters beside its own code and
  // libraries.
  constexpr const char* kLimit = "ulimit -v 100000; ";
#endif
  // RunWith puts the tool after the prefix, so it becomes the last command of the pipeline. It
  // reads the pipe in place of the empty file, and the shell returns its exit status.
  const auto through = [&](const std::string& producer, const fs::path& out = {}) {
    return RunWith({}, {File("stdin", ""), out, {}, std::string(kLimit) + producer + " | "});
  };
  // The command stops before tr's second argument; each use appends the character that replaces
  // the zero bytes. No line break follows the bytes.
  const std::string bytes = "head -c 100000000 /dev/zero | tr '\\0' ";

  const Result fives = through(bytes + "5");
  EXPECT_EQ(fives.status, 1);
  EXPECT_EQ(fives.out, "***** Skala 1 / 1 *****\n");
  EXPECT_EQ(fives.err, "tarvenix-calc: Floating point overflow.\n");

  const Result letters = through(bytes + "x");
  EXPECT_EQ(letters.status, 0);
  EXPECT_EQ(letters.out, "***** Skala 1 / 1 *****\n");
  EXPECT_EQ(letters.err, "");

  // A number all the same: echoed whole.
  const fs::path out = dir_ / "huge.out";
  // The braces send both commands into the one pipe, so the 7 ends the line of zeros. Naming an
  // output file keeps RunWith from loading the 100 MB result into memory.
  const Result zeros = through("{ " + bytes + "0; printf '7\\n8\\n'; }", out);
  EXPECT_EQ(zeros.status, 0) << zeros.err;
  // The header takes 24 bytes, the echoed number 100000001, the rest of its line " mm = 7.000 mm"
  // 15 with the line break, and the line for 8 takes 16.
  EXPECT_EQ(fs::file_size(out), 24 + 100000001 + 15 + 16);
  std::ifstream written(out, std::ios::binary);
  // Reading starts at the last three zeros, so the tail is 3 + 1 + 15 + 16 = 35 bytes.
  written.seekg(24 + 100000000 - 3);
  std::string tail(35, '\0');
  written.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  EXPECT_EQ(tail, "0007 mm = 7.000 mm\n8 mm = 8.000 mm\n");
}

// Failures that are not the arithmetic's end with a message and status 2:
// here a long line that cannot be kept, in a temporary folder that is missing
// or full. The header and every result before that line are written first.
TEST_F(CalcTool, WritesWhatCameBeforeALongLineThatCannotBeKept) {
  // A tmpfs of two pages (needs root), unmounted when the test ends.
  const fs::path full = dir_ / "full";
  fs::create_directories(full);
  const bool mounted = ::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=8k") == 0;
  // A null pointer skips the deleter, so a failed mount is not unmounted. The guard must go before
  // TearDown, because remove_all cannot remove a folder that is still a mount point; it points to
  // `full`, which is declared earlier and so outlives it.
  const std::unique_ptr<const fs::path, void (*)(const fs::path*)> unmount(
      mounted ? &full : nullptr, [](const fs::path* path) { ::umount2(path->c_str(), MNT_DETACH); });
  struct Case {
    fs::path folder;
    const char* reason;
  };
  std::vector<Case> cases{{dir_ / "missing", "No such file or directory"}};
  if (mounted) {
    cases.push_back({full, "No space left on device"});
  } else {
    std::cout << "no tmpfs can be mounted here: the full folder is left out\n";
  }
  // The 7 after the long line must not show up in the output, since the run ends at the line it
  // cannot keep.
  const std::string input = "5\n12.5\nx\n" + std::string(100000, '0') + "1\n7\n";
  for (const Case& c : cases) {
    // Blocks of 16 bytes make the line of 100001 characters a long one. TMPDIR is set for the
    // child alone; the test's own folder stays where it is.
    const Result r = RunWith({}, {File("stdin", input), {}, {"TMPDIR=" + c.folder.string()}, {}, 16});
    EXPECT_EQ(r.status, 2) << c.folder;
    EXPECT_EQ(r.out, "***** Skala 1 / 1 *****\n5 mm = 5.000 mm\n12.5 mm = 12.500 mm\n") << c.folder;
    EXPECT_TRUE(r.err.starts_with("tarvenix-calc: cannot keep a long line in a temporary file: ")) << r.err;
    EXPECT_TRUE(r.err.ends_with(std::string(c.reason) + "\n")) << r.err;
  }
}

// The block size is a setting of the run that only tests change: the program
// users run reads nothing of it from its environment. A line far longer than
// the tiny block the variable asks for converts without a temporary file.
TEST_F(CalcTool, TakesNoBlockSizeFromTheEnvironment) {
  const std::string input = "5\n" + std::string(1000, '0') + "1\n";
  // Were the variable obeyed, the line of 1001 characters would need the missing folder and the
  // run would end with status 2. The launch's own block size stays 0, so the ordinary program is
  // started.
  const Result r =
      RunWith({"--no-header"},
              {File("stdin", input), {}, {"TARVENIX_CALC_BLOCK_SIZE=16", "TMPDIR=" + (dir_ / "missing").string()}, {}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "5 mm = 5.000 mm\n" + std::string(1000, '0') + "1 mm = 1.000 mm\n");
}

}  // namespace
