// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of modeller's notation turned into its result line: read with its
// own unit (or the default one), converted under the scale exactly as a plain
// value of that unit, and written as the output rules say.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/convert_value.h"
#include "core/extended.h"
#include "core/units.h"
#include "notation/output_rules.h"
#include "notation/result_writer.h"
#include "notation/unit_reading.h"

namespace tarvenix::notation {

class LineConversion {
 public:
  // `ratioText` is the ratio as the header shows it ("1 / 700"), `header` the
  // header line without its line break.
  LineConversion(const ReadingRules& reading, const OutputRules& output, std::int32_t numerator,
                 std::int32_t denominator, std::string ratioText, std::string header);

  // The header line, the CSV header row or nothing, with its line end.
  std::string Header() const { return writer_.Header(); }

  // Appends the result line of `line`; false, appending nothing, for a line
  // that cannot be read. Throws Error on a floating-point fault. Call inside
  // an FpuScope.
  bool Append(std::string_view line, std::string& out) const;

  // A value in the default unit whose line is written elsewhere: what its
  // result line holds before and after the line's text. Throws Error on a
  // floating-point fault. Call inside an FpuScope.
  void AppendAround(Extended value, std::string& before, std::string& after) const;
  bool WritesLineText() const { return writer_.WritesText(); }

 private:
  const Conversion& ConversionFrom(UnitIndex unit) const { return conversions_[static_cast<std::size_t>(unit)]; }

  ReadingRules rules_;
  std::array<Conversion, kUnitCount> conversions_;  // from each unit to the output unit
  ResultWriter writer_;
};

}  // namespace tarvenix::notation
