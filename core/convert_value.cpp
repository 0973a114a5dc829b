// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert_value.h"

#include <array>
#include <stdexcept>

#include "core/extended.h"
#include "core/format_fixed3.h"

namespace tarvenix {

namespace {

std::size_t CheckedOutput(UnitIndex output) {
  if (output < 0 || output >= kUnitCount) throw std::out_of_range("output unit index out of range");
  return static_cast<std::size_t>(output);
}

// An input unit outside the catalogue counts as millimetres.
const UnitDefinition& InputUnit(UnitIndex input) {
  return kUnits[input < 0 || input >= kUnitCount ? 0 : static_cast<std::size_t>(input)];
}

}  // namespace

Conversion::Conversion(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator)
    : factor_(kUnits[CheckedOutput(output)].fromMillimetres),
      numerator_(static_cast<Extended>(numerator)),
      denominator_(static_cast<Extended>(denominator)) {
  const UnitDefinition& unit = InputUnit(input);
  multiplier_ = Extended(unit.multiplier);
  hasMultiplier_ = unit.multiplier != 1;
  throughInches_ = unit.throughInches;
}

// Two steps: the input unit to millimetres, then factor, numerator and
// denominator; with kCheckSteps the flags are tested after each.
template <bool kCheckSteps>
Extended Conversion::Steps(Extended value) const {
  Extended m = value;
  if (hasMultiplier_) m = Mul(m, multiplier_);
  if (throughInches_) m = Mul(m, kMillimetresPerInch);
  if constexpr (kCheckSteps) CheckFaults();
  Extended r = Mul(m, factor_);
  r = Mul(r, numerator_);
  r = Div(r, denominator_);
  if constexpr (kCheckSteps) CheckFaults();
  return r;
}

Extended Conversion::Apply(Extended value) const { return Steps<true>(value); }

Extended Conversion::ApplyUnchecked(Extended value) const { return Steps<false>(value); }

Extended ConvertInScope(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                        Extended value) {
  return Conversion(input, output, numerator, denominator).Apply(value);
}

void AppendConverted(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                     Extended value, std::string& out) {
  AppendFixed3(ConvertInScope(input, output, numerator, denominator, value), out);
  out.push_back(' ');
  out += kUnits.at(static_cast<std::size_t>(output)).abbreviation;
}

std::string ConvertValue(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                         Extended value) {
  FpuScope scope;
  std::string out;
  AppendConverted(input, output, numerator, denominator, value, out);
  return out;
}

}  // namespace tarvenix
