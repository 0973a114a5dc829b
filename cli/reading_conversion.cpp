// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reading_conversion.h"

#include <vector>

#include "core/error.h"
#include "core/extended.h"
#include "core/input_lines.h"

namespace tarvenix::cli {

namespace {

// More than a result adds to its line: the ratio, units, fields, the number.
constexpr std::size_t kMostAddedPerLine = 96;

notation::ReadingRules ReadingRulesOf(const Options& options) {
  return {options.from, options.readUnits, options.decimalComma};
}

// The values are matched by position, so their order here must follow that of the fields in
// OutputRules.
notation::OutputRules OutputRulesOf(const Options& options) {
  return {options.to, options.fraction, options.format, options.valuesOnly, options.noHeader};
}

std::string RatioText(const Options& options) { return options.numeratorText + " / " + options.denominatorText; }

}  // namespace

ReadingConversion::ReadingConversion(const Options& options, const CalculationRun& run)
    : lines_(ReadingRulesOf(options), OutputRulesOf(options), run.Numerator(), run.Denominator(), RatioText(options),
             run.Header()) {}

void ReadingConversion::ConvertBlock(std::string_view text, bool reportSkipped, BlockResult& result) const {
  // One vector per thread keeps its capacity from block to block without being shared. Its views
  // point into `text` and mean nothing after the call.
  thread_local std::vector<std::string_view> lines;
  SplitLineViews(text, lines);
  result.lineCount = lines.size();
  // An estimate that spares regrowth: 1000 bytes in 50 lines reserve 2000 + 4800 = 6800 bytes.
  result.out.reserve(2 * text.size() + kMostAddedPerLine * lines.size());
  FpuScope scope;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      // Empty lines are not reported as skipped. The index kept is counted from 0 within this
      // block.
      if (!lines_.Append(lines[i], result.out) && reportSkipped && !lines[i].empty()) {
        result.skipped.push_back({i, std::string(lines[i])});
      }
    } catch (const Error& e) {
      // Results of the lines before the fault stay in `out`, while lineCount still counts the
      // whole block.
      result.fault = e.what();
      return;
    }
  }
}

void ReadingConversion::AppendLongLine(Extended value, std::string& before, std::string& after) const {
  FpuScope scope;
  lines_.AppendAround(value, before, after);
}

}  // namespace tarvenix::cli
