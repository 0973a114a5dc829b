// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion of one value between units under a scale ratio.

#include <cstdint>
#include <string>

#include "core/units.h"

namespace tarvenix {

// The converted value with three decimals, a blank and the output unit's
// abbreviation: "100.000 mm". Throws Error on a
// floating-point fault (zero denominator, overflow, infinity times zero).
// The output unit must be a row of kUnits; an input unit outside them counts
// as mm.
std::string ConvertValue(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                         Extended value);

// One conversion's settings, prepared once for many values.
class Conversion {
 public:
  Conversion(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator);

  // The input unit's steps to millimetres, then the output unit's factor,
  // times the numerator, divided by the denominator; each operation rounded to
  // extended precision. Throws Error on a fault. Call inside an FpuScope.
  Extended Apply(Extended value) const;

  // The same operations without the checks: faults stay in the sticky flags
  // for the caller to test.
  Extended ApplyUnchecked(Extended value) const;

 private:
  template <bool kCheckSteps>
  Extended Steps(Extended value) const;

  Extended multiplier_;
  Extended factor_;
  Extended numerator_;
  Extended denominator_;
  bool hasMultiplier_;
  bool throughInches_;
};

// The converted value alone, without its own FpuScope.
Extended ConvertInScope(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                        Extended value);

// ConvertValue's text appended to `out`, without its own FpuScope.
void AppendConverted(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                     Extended value, std::string& out);

}  // namespace tarvenix
