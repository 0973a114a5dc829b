// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation_run.h"

#include <array>
#include <cstring>

#include "core/error.h"
#include "core/extended.h"
#include "core/parse_decimal.h"
#include "core/parse_integer.h"

namespace tarvenix {

namespace {

CalculationRun::UnitText MakeUnitText(std::string_view before, UnitIndex unit, std::string_view after) {
  std::string text(before);
  if (unit >= 0 && unit < kUnitCount) text += kUnits.at(static_cast<std::size_t>(unit)).abbreviation;
  text += after;
  CalculationRun::UnitText unitText{};
  unitText.length = text.copy(unitText.text.data(), unitText.text.size());
  return unitText;
}

}  // namespace

CalculationRun::CalculationRun(UnitIndex input, UnitIndex output, std::string_view numeratorText,
                               std::string_view denominatorText)
    : numerator_(ParseInteger(numeratorText).value_or(0)),
      denominator_(ParseInteger(denominatorText).value_or(0)),
      conversion_(input, output, numerator_, denominator_),
      inputUnitText_(MakeUnitText(" ", input, " = ")),
      outputUnitText_(MakeUnitText(" ", output, "")) {
  header_.append("***** Skala ").append(numeratorText).append(" / ").append(denominatorText).append(" *****");
}

bool CalculationRun::AppendResult(std::string_view line, std::string& out) const {
  FpuScope scope;
  Extended value;
  if (!ParseDecimalInScope(line, value)) return false;
  const DecimalParts result = Decompose(conversion_.Apply(value));
  AppendLines({&line, 1}, {&result, 1}, false, out);
  return true;
}

void CalculationRun::AppendResultTail(Extended value, std::string& out) const {
  FpuScope scope;
  const DecimalParts result = Decompose(conversion_.Apply(value));
  // An empty line that still points at characters: the writer copies lines
  // with memcpy, which takes no null pointer even for no bytes.
  const std::string_view none("");
  AppendLines({&none, 1}, {&result, 1}, false, out);
}

std::size_t CalculationRun::AppendResults(const std::vector<std::string_view>& lines, std::string& out) const {
  std::array<std::string_view, kGroup> numbers;
  std::array<DecimalParts, kGroup> results;
  FpuScope scope;
  std::size_t appended = 0;
  for (std::size_t next = 0; next < lines.size();) {
    const std::size_t groupStart = next;
    std::size_t count = ConvertGroup(lines, next, numbers, results);
    std::optional<Error> fault;
    if (count == kFaultInGroup) {
      next = groupStart;
      count = 0;
      try {
        ConvertGroupStepByStep(lines, next, numbers, results, count);
      } catch (const Error& e) {
        fault = e;
      }
    }
    AppendLines({numbers.data(), count}, {results.data(), count}, true, out);
    appended += count;
    if (fault) throw *fault;
  }
  return appended;
}

// The values of up to one group of lines from `next` on, with the fault flags
// tested once at the end: almost every group has no fault, and testing after
// every step would make each line wait for the one before it. Returns how many
// lines were numbers, or kFaultInGroup when a fault occurred anywhere in the
// group; the flags are then clear again.
std::size_t CalculationRun::ConvertGroup(const std::vector<std::string_view>& lines, std::size_t& next,
                                         std::array<std::string_view, kGroup>& numbers,
                                         std::array<DecimalParts, kGroup>& results) const {
  std::array<Extended, kGroup> values;
  std::size_t count = 0;
  x87::ClearFlags();
  try {
    for (; count < kGroup && next < lines.size(); ++next) {
      Extended value;
      if (!ParseDecimalUnchecked(lines[next], value)) continue;
      values[count] = conversion_.ApplyUnchecked(value);
      numbers[count++] = lines[next];
    }
  } catch (const Error&) {
    x87::ClearFlags();
    return kFaultInGroup;
  }
  if (x87::StatusWord() & x87::kFaults) {
    x87::ClearFlags();
    return kFaultInGroup;
  }
  for (std::size_t i = 0; i < count; ++i) results[i] = Decompose(values[i]);
  return count;
}

// The same group again with the flags tested after each step, so that the
// fault is raised at the step and the line where it occurred; `count` holds
// the lines converted before it.
void CalculationRun::ConvertGroupStepByStep(const std::vector<std::string_view>& lines, std::size_t& next,
                                            std::array<std::string_view, kGroup>& numbers,
                                            std::array<DecimalParts, kGroup>& results, std::size_t& count) const {
  for (; count < kGroup && next < lines.size(); ++next) {
    Extended value;
    if (!ParseDecimalInScope(lines[next], value)) continue;
    results[count] = Decompose(conversion_.Apply(value));
    numbers[count++] = lines[next];
  }
}

// "5000 mm = 100.000 cm" per line. The text is written straight into `out`,
// which first grows by the most it can take and is cut back afterwards.
void CalculationRun::AppendLines(std::span<const std::string_view> lines, std::span<const DecimalParts> results,
                                 bool lineBreaks, std::string& out) const {
  constexpr std::size_t kMaxTail = 2 * kMaxUnitText + kMaxFixed3Length + 1;
  std::size_t most = 0;
  for (const std::string_view line : lines) most += line.size() + kMaxTail;
  const std::size_t start = out.size();
  out.resize(start + most);
  char* to = out.data() + start;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::memcpy(to, lines[i].data(), lines[i].size());
    to += lines[i].size();
    std::memcpy(to, inputUnitText_.text.data(), kMaxUnitText);  // whole array, then move past the text only
    to += inputUnitText_.length;
    to += WriteDecimalParts(results[i], to);
    std::memcpy(to, outputUnitText_.text.data(), kMaxUnitText);
    to += outputUnitText_.length;
    if (lineBreaks) *to++ = '\n';
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
}

// The same grouped run as the window's and the tool's, its output cut into
// lines.
RunOutcome Calculate(const std::vector<std::string>& inputLines, UnitIndex input, UnitIndex output,
                     std::string_view numeratorText, std::string_view denominatorText) {
  const CalculationRun run(input, output, numeratorText, denominatorText);
  const std::vector<std::string_view> lines(inputLines.begin(), inputLines.end());
  RunOutcome outcome;
  outcome.lines.push_back(run.Header());
  std::string out;
  try {
    run.AppendResults(lines, out);
  } catch (const Error& e) {
    outcome.error = e.what();
  }
  // Every result line ends in LF; an input line that is a number holds none.
  std::size_t start = 0;
  for (std::size_t end = out.find('\n'); end != std::string::npos; start = end + 1, end = out.find('\n', start)) {
    outcome.lines.emplace_back(out, start, end - start);
  }
  return outcome;
}

}  // namespace tarvenix
