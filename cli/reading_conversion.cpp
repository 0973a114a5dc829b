// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reading_conversion.h"

#include "core/error.h"
#include "core/extended.h"

namespace tarvenix::cli {

namespace {

// More than a result adds to its line: the ratio, units, fields, the number.
constexpr std::size_t kMostAddedPerLine = 96;

std::string RatioText(const Options& options) { return options.numeratorText + " / " + options.denominatorText; }

}  // namespace

ReadingConversion::ReadingConversion(const Options& options, const CalculationRun& run)
    : rules_{options.from, options.readUnits, options.decimalComma},
      writer_(options, RatioText(options), run.Header()) {
  conversions_.reserve(kUnitCount);
  for (UnitIndex unit = 0; unit < kUnitCount; ++unit) {
    conversions_.emplace_back(unit, options.to, run.Numerator(), run.Denominator());
  }
}

void ReadingConversion::ConvertBlock(std::string_view text, bool reportSkipped, BlockResult& result) const {
  thread_local std::vector<std::string_view> lines;
  SplitLineViews(text, lines);
  result.lineCount = lines.size();
  result.out.reserve(2 * text.size() + kMostAddedPerLine * lines.size());
  FpuScope scope;
  LineReading reading;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      if (ReadLine(lines[i], rules_, reading)) {
        const Extended converted = conversions_[static_cast<std::size_t>(reading.unit)].Apply(reading.value);
        writer_.Append(reading, converted, result.out);
      } else if (reportSkipped && !lines[i].empty()) {
        result.skipped.push_back({i, std::string(lines[i])});
      }
    } catch (const Error& e) {
      result.fault = e.what();
      return;
    }
  }
}

void ReadingConversion::AppendLongLine(Extended value, std::string& before, std::string& after) const {
  FpuScope scope;
  const Extended converted = conversions_[static_cast<std::size_t>(rules_.defaultUnit)].Apply(value);
  writer_.AppendBeforeText({}, before);
  writer_.AppendAfterText(rules_.defaultUnit, false, converted, after);
}

}  // namespace tarvenix::cli
