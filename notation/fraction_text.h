// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Imperial results as modellers cut them: whole yards, feet and inches and a
// reduced fraction of an inch, to the nearest 1/D inch.

#include <string>

#include "core/extended.h"
#include "core/units.h"

namespace tarvenix::notation {

// Appends the text of `value` (in `unit`: in, ft or yd) rounded to the nearest
// 1/denominator inch, a half away from zero: "3/64 in", "66 1/2 in",
// "5 ft 6 1/2 in", "1 yd 2 ft 3/8 in", "-1/4 in"; parts that are zero are left
// out, and a value that rounds to zero is "0" and the unit ("0 in", "0 ft").
// Returns false and appends nothing for a metric unit, for a value that is not
// finite and for one of 2^62 or more fractions: those keep their three
// decimals. `denominator` is a power of two, 2 to 256. The rounding is exact,
// on the value's own bits.
bool AppendFractionText(Extended value, UnitIndex unit, unsigned denominator, std::string& out);

// The unit is written in yards, feet and inches by AppendFractionText.
bool IsImperial(UnitIndex unit);

}  // namespace tarvenix::notation
