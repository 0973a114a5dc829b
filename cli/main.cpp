// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenix-calc: the Calculate command for files and pipes.

#include <string>
#include <vector>

#include "cli/tool_main.h"

int main(int argc, char** argv) { return tarvenix::cli::ToolMain(std::vector<std::string>(argv + 1, argv + argc)); }
