// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of tarvenix-calc over its inputs: the header, then the result lines
// of every source in order, converted on one core or on several.

#include <cstddef>

#include "cli/options.h"

namespace tarvenix::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFault = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitSkipped = 3;

// Writes the message as "tarvenix-calc: MESSAGE" on standard error.
void Report(const std::string& message);

// How much input is read and converted at a time: 256 KiB. A line longer
// than a block is streamed through on its own.
inline constexpr std::size_t kDefaultBlockSize = std::size_t{1} << 18;
inline constexpr std::size_t kSmallestBlockSize = 4;

// Runs the conversion and returns the exit status. The block size is the
// default but in tests, which take lines across many small blocks.
int RunTool(const Options& options, std::size_t blockSize = kDefaultBlockSize);

}  // namespace tarvenix::cli
