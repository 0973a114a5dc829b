// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run over blocks of lines when the tool reads units or writes anything
// but the window's result lines: the tool's options turned into reading and
// output rules, and each line of a block through the modeller's notation.

#include <string>
#include <string_view>

#include "cli/block_conversion.h"
#include "cli/options.h"
#include "core/calculation_run.h"
#include "notation/line_conversion.h"

namespace tarvenix::cli {

class ReadingConversion {
 public:
  // The ratio is the run's.
  ReadingConversion(const Options& options, const CalculationRun& run);

  std::string Header() const { return lines_.Header(); }

  // As ConvertBlock: the results of every line of `text` that can be read,
  // the skipped lines, and the fault that ended the block.
  void ConvertBlock(std::string_view text, bool reportSkipped, BlockResult& result) const;

  // A plain number line too long to hold, in the default unit: what its
  // result line holds before and after the line's text. Throws Error on a
  // floating-point fault.
  void AppendLongLine(Extended value, std::string& before, std::string& after) const;
  bool WritesLineText() const { return lines_.WritesLineText(); }

 private:
  notation::LineConversion lines_;
};

}  // namespace tarvenix::cli
