// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation run over one block of whole input lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation_run.h"
#include "core/input_lines.h"

namespace tarvenix::cli {

struct SkippedLine {
  std::size_t line;  // from 0, within the block
  std::string text;
};

struct BlockResult {
  std::string out;                   // the result lines, each with its LF
  std::vector<SkippedLine> skipped;  // with reportSkipped: non-empty lines that are not numbers
  std::size_t lineCount = 0;
  std::optional<std::string> fault;  // the fault that ended the run in this block
};

// Splits `text` into lines as SplitLineViews does and converts them. On a fault the result holds the lines
// before the faulty one, and only the skipped lines before it.
void ConvertBlock(const CalculationRun& run, bool reportSkipped, std::string_view text, BlockResult& result);

}  // namespace tarvenix::cli
