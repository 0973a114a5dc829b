// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/line_conversion.h"

#include <utility>

namespace tarvenix::notation {

namespace {

// Builds one conversion for each input unit up front, so a line costs only a lookup by its unit's
// index before its value is converted and handed to the writer. The pack expands in index order,
// which is what lets ConversionFrom use the unit as the array index. Append and AppendAround share
// this table and the writer and change neither.
template <std::size_t... kUnit>
std::array<Conversion, kUnitCount> ConversionsTo(UnitIndex to, std::int32_t numerator, std::int32_t denominator,
                                                 std::index_sequence<kUnit...>) {
  return {Conversion(static_cast<UnitIndex>(kUnit), to, numerator, denominator)...};
}

}  // namespace

LineConversion::LineConversion(const ReadingRules& reading, const OutputRules& output, std::int32_t numerator,
                               std::int32_t denominator, std::string ratioText, std::string header)
    : rules_(reading),
      conversions_(ConversionsTo(output.to, numerator, denominator, std::make_index_sequence<kUnitCount>{})),
      writer_(output, std::move(ratioText), std::move(header)) {}

bool LineConversion::Append(std::string_view line, std::string& out) const {
  LineReading reading;
  if (!ReadLine(line, rules_, reading)) return false;
  writer_.Append(reading, ConversionFrom(reading.unit).Apply(reading.value), out);
  return true;
}

void LineConversion::AppendAround(Extended value, std::string& before, std::string& after) const {
  const Extended converted = ConversionFrom(rules_.defaultUnit).Apply(value);
  writer_.AppendBeforeText({}, before);
  // false makes a text line name the default unit, as a bare number does not.
  writer_.AppendAfterText(rules_.defaultUnit, false, converted, after);
}

}  // namespace tarvenix::notation
