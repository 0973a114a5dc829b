// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/block_conversion.h"

#include <algorithm>
#include <cstring>

#include "core/decimal_stream.h"
#include "core/error.h"

namespace tarvenix::cli {

namespace {

// More than a result line adds to its input line: units, "=", the number, LF.
constexpr std::size_t kMostAddedPerLine = 2 * CalculationRun::kMaxUnitText + kMaxFixed3Length + 2;

}  // namespace

namespace {

// Every line that is no number and not empty, up to the line that faulted:
// the one after `converted` numbers.
void CollectSkipped(const std::vector<std::string_view>& lines, std::size_t converted, bool faulted,
                    std::vector<SkippedLine>& skipped) {
  std::size_t numbers = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsDecimalText(lines[i])) {
      if (faulted && numbers == converted) return;
      ++numbers;
    } else if (!lines[i].empty()) {
      skipped.push_back({i, std::string(lines[i])});
    }
  }
}

}  // namespace

void ConvertBlock(const CalculationRun& run, bool reportSkipped, std::string_view text, BlockResult& result) {
  thread_local std::vector<std::string_view> lines;
  SplitLineViews(text, lines);
  result.lineCount = lines.size();
  result.out.reserve(text.size() + kMostAddedPerLine * lines.size());
  try {
    run.AppendResults(lines, result.out);
  } catch (const Error& e) {
    result.fault = e.what();
  }
  if (reportSkipped) {
    const auto converted = static_cast<std::size_t>(std::count(result.out.begin(), result.out.end(), '\n'));
    CollectSkipped(lines, converted, result.fault.has_value(), result.skipped);
  }
}

}  // namespace tarvenix::cli
