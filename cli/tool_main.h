// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tarvenix-calc does with its command line: help, the version, the list
// of named scales, or a run; a usage error or any failure ends with a message
// and its exit status, never with an uncaught exception.

#include <cstddef>
#include <string>
#include <vector>

#include "cli/tool_run.h"

namespace tarvenix::cli {

// `args` without the program's name; returns the exit status.
int ToolMain(const std::vector<std::string>& args, std::size_t blockSize = kDefaultBlockSize);

}  // namespace tarvenix::cli
