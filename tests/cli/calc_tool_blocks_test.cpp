// SPDX-License-Identifier: GPL-3.0-or-later
// Large inputs are cut into blocks and converted on several threads, and lines
// longer than a block are judged as they stream past. Whatever the block size
// and the number of threads, standard output, standard error and the exit
// status are those of one thread reading whole lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_tool_fixture.h"

namespace {

using tarvenix::testing::CalcTool;
using tarvenix::testing::Result;

// Values, skipped lines and empty lines in turn; `fault` (when not negative)
// is the line that raises an overflow.
std::string Lines(int count, int fault, const std::string& lineBreak = "\n") {
  static const char* const kValues[] = {"5000", "12.5", "x", "", "-0.25", "1e3", "12,5", ".5", "7 ", "123456789"};
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += i == fault ? "1e5000" : kValues[i % 10];
    text += lineBreak;
  }
  return text;
}

// Lines around a block of 64 bytes and far beyond it: numbers, numbers with
// leading zeros and blanks, texts that are no numbers, a huge value.
std::string LongLines() {
  std::string text;
  for (int length : {60, 62, 63, 64, 65, 66, 70, 129, 1000}) {
    const auto n = static_cast<std::size_t>(length);
    text += std::string(n - 1, '0') + "7\n";
    text += std::string(n - 2, ' ') + "-5\n";
    text += "0." + std::string(n - 3, '0') + "1\n";
    text += "1e-" + std::string(n - 4, '0') + "2\n";
    text += std::string(n, '9') + "\n";
    text += std::string(n - 1, '1') + "x\n";
    text += std::string(n, 'y') + "\r\n";
    text += "1.5\r";
  }
  return text;
}

struct Input {
  const char* name;
  std::string text;
  int status;  // of the run that reads whole lines
};

TEST_F(CalcTool, BlocksAndThreadsChangeNothing) {
  const Input inputs[] = {
      {"no fault", Lines(3000, -1), 3},
      {"fault in the first block", Lines(3000, 4), 1},
      {"fault in a middle block", Lines(3000, 1502), 1},
      {"fault in the last block", Lines(3000, 2999), 1},
      {"no final line break", Lines(2999, -1) + "42", 3},
      {"CR LF", Lines(3000, 1700, "\r\n"), 1},
      {"lone CR", Lines(3000, -1, "\r"), 3},
      {"long lines", LongLines() + Lines(500, -1), 3},
      {"long faulting line", Lines(400, -1) + std::string(300, '5') + "5e4700\n" + Lines(400, -1), 1},
      {"long overflowing digits", Lines(400, -1) + std::string(5000, '5') + "\n" + Lines(400, -1), 1},
  };
  const std::vector<std::string> args{"--strict", "--from", "in", "--to", "cm", "--scale", "1:87"};
  for (const Input& input : inputs) {
    const Result whole = Run(args, input.text);
    ASSERT_EQ(whole.status, input.status) << input.name << ": " << whole.err.substr(0, 300);
    ASSERT_GT(whole.out.size(), 50u) << input.name;
    for (const std::size_t blockSize : {64, 1000}) {
      for (const char* jobs : {"1", "3"}) {
        std::vector<std::string> withJobs = args;
        withJobs.insert(withJobs.end(), {"--jobs", jobs});
        const Result cut = RunWith(withJobs, {File("stdin", input.text), {}, {}, {}, blockSize});
        const std::string where =
            std::string(input.name) + ", blocks of " + std::to_string(blockSize) + ", jobs " + jobs;
        EXPECT_EQ(cut.status, whole.status) << where;
        EXPECT_TRUE(cut.out == whole.out) << where << ": " << cut.out.size() << " bytes, want " << whole.out.size();
        EXPECT_TRUE(cut.err == whole.err) << where << ":\n" << cut.err.substr(0, 500);
      }
    }
  }
}

}  // namespace
