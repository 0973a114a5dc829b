// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run over blocks of lines when the tool reads units or writes anything
// but the window's result lines: each line read with its own unit (or the
// default one), converted under the scale exactly as a plain value of that
// unit, and written as the output options say.

#include <string>
#include <string_view>
#include <vector>

#include "cli/block_conversion.h"
#include "cli/options.h"
#include "cli/result_writer.h"
#include "cli/unit_reading.h"
#include "core/calculation_run.h"
#include "core/convert_value.h"

namespace tarvenix::cli {

class ReadingConversion {
 public:
  // `options` must outlive the conversion; the ratio is the run's.
  ReadingConversion(const Options& options, const CalculationRun& run);

  std::string Header() const { return writer_.Header(); }

  // As ConvertBlock: the results of every line of `text` that can be read,
  // the skipped lines, and the fault that ended the block.
  void ConvertBlock(std::string_view text, bool reportSkipped, BlockResult& result) const;

  // A plain number line too long to hold, in the default unit: what its
  // result line holds before and after the line's text. Throws Error on a
  // floating-point fault.
  void AppendLongLine(Extended value, std::string& before, std::string& after) const;
  bool WritesLineText() const { return writer_.WritesText(); }

 private:
  ReadingRules rules_;
  std::vector<Conversion> conversions_;  // from each unit to the output unit
  ResultWriter writer_;
};

}  // namespace tarvenix::cli
