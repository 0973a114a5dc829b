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
                         long double value);

// One conversion's settings, prepared once for many values.
class Conversion {
 public:
  Conversion(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator);

  // The input unit's steps to millimetres, then the output unit's factor,
  // times the numerator, divided by the denominator; each operation rounded to
  // extended precision. Throws Error on a fault. Call inside an FpuScope.
  long double Apply(long double value) const;

  // The same operations without the checks: faults stay in the sticky flags
  // for the caller to test.
  long double ApplyUnchecked(long double value) const;

 private:
  template <bool kCheckSteps>
  long double Steps(long double value) const;

  long double multiplier_;
  long double factor_;
  long double numerator_;
  long double denominator_;
  bool hasMultiplier_;
  bool throughInches_;
};

// The converted value alone, without its own FpuScope.
long double ConvertInScope(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                           long double value);

// ConvertValue's text appended to `out`, without its own FpuScope.
void AppendConverted(UnitIndex input, UnitIndex output, std::int32_t numerator, std::int32_t denominator,
                     long double value, std::string& out);

}  // namespace tarvenix
