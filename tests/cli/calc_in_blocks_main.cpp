// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenix-calc reading and converting its input in blocks of a size the test
// chooses, so that a few lines cross many blocks and a short line takes the
// long-line path: calc-in-blocks SIZE [tarvenix-calc's arguments...]

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/tool_main.h"

int main(int argc, char** argv) {
  std::size_t blockSize = 0;
  const std::string size = argc > 1 ? argv[1] : "";
  const auto [rest, problem] = std::from_chars(size.data(), size.data() + size.size(), blockSize);
  if (problem != std::errc() || rest != size.data() + size.size() || blockSize < tarvenix::cli::kSmallestBlockSize) {
    std::fprintf(stderr, "usage: calc-in-blocks SIZE (at least %zu) [tarvenix-calc's arguments...]\n",
                 tarvenix::cli::kSmallestBlockSize);
    return tarvenix::cli::kExitUsage;
  }
  return tarvenix::cli::ToolMain(std::vector<std::string>(argv + 2, argv + argc), blockSize);
}
