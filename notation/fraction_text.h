// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Imperial results as modellers cut them: whole yards, feet and inches and a
// reduced fraction of an inch, to the nearest 1/D inch.

#include <cstdint>
#include <optional>
#include <string>

#include "core/extended.h"
#include "core/format_fixed3.h"
#include "core/units.h"

namespace tarvenix::notation {

// Appends the text of `value` (in `unit`: in, ft or yd) rounded to the nearest
// 1/denominator inch, a half away from zero: "3/64 in", "66 1/2 in",
// "5 ft 6 1/2 in", "1 yd 2 ft 3/8 in", "-1/4 in"; parts that are zero are left
// out, and a value that rounds to zero is "0" and the unit ("0 in", "0 ft").
// Returns false and appends nothing for a metric unit, for a value that is not
// finite and for one of 2^62 or more fractions: those keep their three
// decimals. `denominator` is a power of two, 2 to 256. The rounding starts
// from the same 18 significant digits that FormatFixed3 writes its three
// decimals from (see RoundedCount), so the fraction agrees with the decimal
// text beside it.
bool AppendFractionText(Extended value, UnitIndex unit, unsigned denominator, std::string& out);

// The decimal number of `parts` (digits × 10^(exponent − 17)), without its
// sign, times `partsPerUnit`, rounded to a whole number, a half away from
// zero; a half is also any number less than one unit of the digits' last
// place from a half (halves of 1/D inch in feet and yards have no end in
// decimals), while that unit is finer than half a part. nullopt for a value
// that is not finite and for a count of 2^62 or more. `partsPerUnit` is at
// most 2^14.
std::optional<std::uint64_t> RoundedCount(const DecimalParts& parts, unsigned partsPerUnit);

// The unit is written in yards, feet and inches by AppendFractionText.
bool IsImperial(UnitIndex unit);

}  // namespace tarvenix::notation
