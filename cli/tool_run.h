#pragma once
// One run of tarvenix-calc over its inputs: the header, then the result lines
// of every source in order, converted on one core or on several.

#include "cli/options.h"

namespace tarvenix::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFault = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitSkipped = 3;

// Writes the message as "tarvenix-calc: MESSAGE" on standard error.
void Report(const std::string& message);

// Runs the conversion and returns the exit status.
int RunTool(const Options& options);

}  // namespace tarvenix::cli
