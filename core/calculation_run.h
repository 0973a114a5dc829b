// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Calculate command as a pure computation: a header line, then one result
// line per input line that is a number.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/convert_value.h"
#include "core/format_fixed3.h"
#include "core/input_lines.h"
#include "core/units.h"

namespace tarvenix {

// One run's settings, taken from the window (or the command line) when the
// run starts.
class CalculationRun {
 public:
  // The scale texts are the raw field texts; one that does not parse counts as 0.
  CalculationRun(UnitIndex input, UnitIndex output, std::string_view numeratorText, std::string_view denominatorText);

  // "***** Skala 1 / 50 *****"
  const std::string& Header() const { return header_; }

  // Appends the result line of one input line ("5000 mm = 100.000 mm", no line
  // break) to `out` and returns true, or returns false and leaves `out` alone
  // for a line that is not a number. Throws Error on a floating-point fault;
  // `out` then holds what it held before.
  bool AppendResult(std::string_view line, std::string& out) const;

  // Appends what follows the input line in its result line (" mm = 100.000 mm")
  // for the line's value, for callers that write the line itself on their own.
  // Throws Error on a floating-point fault; `out` then holds what it held before.
  void AppendResultTail(Extended value, std::string& out) const;

  // Appends the result line of every input line that is a number, each
  // followed by LF, and returns how many there were. On a floating-point
  // fault it throws Error, with the lines before the faulty one appended.
  std::size_t AppendResults(const std::vector<std::string_view>& lines, std::string& out) const;

  std::int32_t Numerator() const { return numerator_; }
  std::int32_t Denominator() const { return denominator_; }

  static constexpr std::size_t kMaxUnitText = 16;  // " mm = " and " cm" fit
  struct UnitText {
    std::array<char, kMaxUnitText> text;
    std::size_t length;
  };

 private:
  // Lines are taken in groups: first every value of the group is parsed,
  // converted and cut into its decimal digits, then all result lines are
  // written. The extended-precision work of neighbouring lines is
  // independent, so the processor overlaps it.
  static constexpr std::size_t kGroup = 32;
  static constexpr std::size_t kFaultInGroup = kGroup + 1;

  std::size_t ConvertGroup(const std::vector<std::string_view>& lines, std::size_t& next,
                           std::array<std::string_view, kGroup>& numbers,
                           std::array<DecimalParts, kGroup>& results) const;
  void ConvertGroupStepByStep(const std::vector<std::string_view>& lines, std::size_t& next,
                              std::array<std::string_view, kGroup>& numbers, std::array<DecimalParts, kGroup>& results,
                              std::size_t& count) const;
  void AppendLines(std::span<const std::string_view> lines, std::span<const DecimalParts> results, bool lineBreaks,
                   std::string& out) const;

  std::int32_t numerator_;
  std::int32_t denominator_;
  Conversion conversion_;
  UnitText inputUnitText_;   // " mm = "
  UnitText outputUnitText_;  // " cm"
  std::string header_;
};

// What a whole run appends: the header and the result lines, and, when a
// fault ended the run, its text (the lines before the fault are kept).
struct RunOutcome {
  std::vector<std::string> lines;
  std::optional<std::string> error;
};

RunOutcome Calculate(const std::vector<std::string>& inputLines, UnitIndex input, UnitIndex output,
                     std::string_view numeratorText, std::string_view denominatorText);

}  // namespace tarvenix
