// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale questions as text: the lengths, times, speeds and distances
// read from what a user writes, and each answer as one line a script can
// read ("1 : 71.946, nearest 1:72, -0.075 %, exact 37 / 2662"), or its bare
// numbers separated by blanks.

#include <optional>
#include <string>
#include <string_view>

#include "notation/quantity_units.h"
#include "notation/scale_questions.h"

namespace tarvenix::notation {

// A length with its unit, read as a --read-units line is ("92.5 mm",
// "5' 6\"", "66 ft"; with `decimalComma` also "92,5 mm"); nothing for a line
// that names no unit. Call inside an FpuScope.
std::optional<Length> ReadLength(std::string_view text, bool decimalComma = false);

// A full-size distance: a length as above, or a number in km or mi.
std::optional<FullDistance> ReadFullDistance(std::string_view text, bool decimalComma = false);

// An answer line with a decimal comma: every "." between two digits becomes
// "," ("1 : 71,985, nearest 1:72, -0,075 %").
std::string WithDecimalComma(std::string answer);

// "1 : 71.946, nearest 1:72, -0.075 %, exact 37 / 2662"; for several pairs
// followed by ", smallest 1 : 157.163, largest 1 : 165.100, spread 5.050 %"
// and ", distorted" past 1 %. Values only: "71.946 1:72 -0.075 37 2662" (the
// named scale by the word --scale takes, "-" for a missing number), then
// "157.163 165.100 5.050" for several pairs.
std::string FindScaleAnswer(const ScaleFinding& finding, bool valuesOnly);

// The warning for a distorted plan, without a program name.
std::string DistortionWarning(const ScaleFinding& finding);

// "156.600 km/h, 97.307 mph" / "156.600 97.307".
std::string SpeedAnswer(Extended millimetresPerSecond, bool valuesOnly);

// "19.575 s" / "19.575".
std::string SecondsAnswer(Extended seconds, bool valuesOnly);

// "10.371 ft/s" / "10.371".
std::string FroudeAnswer(Extended speed, const SpeedUnit& unit, bool valuesOnly);

// "205.714 %" / "205.714".
std::string RescaleAnswer(Extended percent, bool valuesOnly);

// "1149.425 cm, 452.530 in" / "1149.425 452.530".
std::string ModelDistanceAnswer(Extended centimetres, Extended inches, bool valuesOnly);

// "3.935 kg" / "3.935".
std::string MeasureAnswer(Extended value, const MeasureUnit& unit, bool valuesOnly);

}  // namespace tarvenix::notation
