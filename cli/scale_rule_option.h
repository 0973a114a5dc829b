// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale rule on the command line: --scale-rule -s S [-s S ...] [--marks
// ft|in|yd|m|cm] [--length "300 mm"] [--row-length L] [-o FILE.svg] writes
// the rules, one under the other, as one SVG drawing at true size.

#include <optional>
#include <span>
#include <string>

#include "notation/scale_text.h"

namespace tarvenix::cli {

struct RuleSettings {
  std::optional<std::string> marks;      // default ft
  std::optional<std::string> length;     // default 300 mm
  std::optional<std::string> rowLength;  // default: one row
  bool decimalComma = false;             // lengths written with a decimal comma
};

// The SVG of the rules in `svg`; else the usage problem, naming the setting.
// Call inside an FpuScope.
std::optional<std::string> ScaleRuleSvg(std::span<const notation::ScaleRatio> scales, const RuleSettings& settings,
                                        std::string& svg);

// Writes `bytes` to `path` ("-": standard output): a new or regular file
// through a temporary file beside it and a rename, so an old file stays
// whole when the new one cannot be written; anything else (a pipe, a
// device) in place. The system's reason when it fails.
std::optional<std::string> WriteOutputFile(const std::string& path, const std::string& bytes);

}  // namespace tarvenix::cli
