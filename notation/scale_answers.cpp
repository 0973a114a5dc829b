// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/scale_answers.h"

#include "core/format_fixed3.h"
#include "notation/unit_reading.h"

namespace tarvenix::notation {

namespace {

// Reads the lengths and distances that scale questions are asked with, and words the answers, each
// as one line without a line break. Measured and calculated numbers go through Fixed and so have
// three decimals; the exact ratio is written in whole numbers. With valuesOnly an answer keeps its
// values in the same order but drops the units and the wording. Answers are built with decimal
// points, and WithDecimalComma works on the finished text.
std::string Fixed(Extended x) { return FormatFixed3(x); }

std::string RatioText(Extended x) { return "1 : " + Fixed(x); }

// "H0 (1:87)", or "1:72" where the name is the ratio.
std::string NamedText(const NamedScale& named) {
  if (named.name == named.ratio) return std::string(named.name);
  return std::string(named.name) + " (" + std::string(named.ratio) + ")";
}

}  // namespace

std::optional<Length> ReadLength(std::string_view text, bool decimalComma) {
  // Unit 0 is only a filler, because a text that does not name its unit is refused below.
  const ReadingRules rules{.defaultUnit = 0, .units = true, .decimalComma = decimalComma};
  LineReading reading;
  if (!ReadLine(text, rules, reading) || !reading.unitWritten || !reading.label.empty()) return std::nullopt;
  return Length{reading.value, reading.unit};
}

std::optional<FullDistance> ReadFullDistance(std::string_view text, bool decimalComma) {
  // Length units are tried first. A null unit pointer marks a length, for which the index counts;
  // for a kilometre or mile the pointer counts and the index 0 means nothing.
  if (const auto length = ReadLength(text, decimalComma)) return FullDistance{length->value, nullptr, length->unit};
  if (const auto distance = ReadDistance(text, decimalComma)) {
    return FullDistance{distance->value, distance->unit, 0};
  }
  return std::nullopt;
}

std::string WithDecimalComma(std::string answer) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Both neighbours of a point are looked at, so the loop leaves out the first and last
  // characters; `i + 1 < size` also holds for an empty answer, where `size - 1` would wrap. "1 :
  // 72.500, nearest" becomes "1 : 72,500, nearest". Any point between two digits changes, one
  // inside a scale's name included.
  for (std::size_t i = 1; i + 1 < answer.size(); ++i) {
    if (answer[i] == '.' && digit(answer[i - 1]) && digit(answer[i + 1])) answer[i] = ',';
  }
  return answer;
}

std::string FindScaleAnswer(const ScaleFinding& f, bool valuesOnly) {
  // The dashes hold the places of a missing exact ratio, so the values after them do not move
  // forward.
  const std::string numerator = f.exact ? std::to_string(f.exact->numerator) : "-";
  const std::string denominator = f.exact ? std::to_string(f.exact->denominator) : "-";
  std::string line;
  if (valuesOnly) {
    // `nearest` has to point to a scale in both forms of the answer. One pair gives five values,
    // several pairs eight.
    line = Fixed(f.ratio) + " " + std::string(f.nearest->word) + " " + Fixed(f.differencePercent) + " " + numerator +
           " " + denominator;
    if (f.pairs > 1) line += " " + Fixed(f.smallest) + " " + Fixed(f.largest) + " " + Fixed(f.spreadPercent);
    return line;
  }
  line = RatioText(f.ratio) + ", nearest " + NamedText(*f.nearest) + ", " + Fixed(f.differencePercent) + " %, exact " +
         numerator + " / " + denominator;
  if (f.pairs > 1) {
    line += ", smallest " + RatioText(f.smallest) + ", largest " + RatioText(f.largest) + ", spread " +
            Fixed(f.spreadPercent) + " %";
    // Only the worded answer says this; with valuesOnly the reader has the spread to judge by.
    if (Distorted(f)) line += ", distorted";
  }
  return line;
}

// The spread is not tested here, so the caller decides whether the warning applies.
std::string DistortionWarning(const ScaleFinding& f) {
  return "the pairs' ratios differ by " + Fixed(f.spreadPercent) + " %, more than " +
         std::to_string(kMostSpreadPercent) + " %: the plan may be distorted";
}

std::string SpeedAnswer(Extended millimetresPerSecond, bool valuesOnly) {
  // The two conversions calculate here, so the scope has to be open before them; the other answers
  // only write values already worked out.
  FpuScope scope;
  // Both lookups are dereferenced at once, so kSpeedUnits has to keep rows that answer to these
  // names. 10000 mm/s gives "36.000 km/h, 22.369 mph".
  const Extended kmh = InSpeedUnit(millimetresPerSecond, *SpeedUnitByName("km/h"));
  const Extended mph = InSpeedUnit(millimetresPerSecond, *SpeedUnitByName("mph"));
  if (valuesOnly) return Fixed(kmh) + " " + Fixed(mph);
  return Fixed(kmh) + " km/h, " + Fixed(mph) + " mph";
}

std::string SecondsAnswer(Extended seconds, bool valuesOnly) { return Fixed(seconds) + (valuesOnly ? "" : " s"); }

std::string FroudeAnswer(Extended speed, const SpeedUnit& unit, bool valuesOnly) {
  return Fixed(speed) + (valuesOnly ? "" : " " + std::string(unit.abbreviation));
}

std::string RescaleAnswer(Extended percent, bool valuesOnly) { return Fixed(percent) + (valuesOnly ? "" : " %"); }

std::string MeasureAnswer(Extended value, const MeasureUnit& unit, bool valuesOnly) {
  return Fixed(value) + (valuesOnly ? "" : " " + std::string(unit.abbreviation));
}

std::string ModelDistanceAnswer(Extended centimetres, Extended inches, bool valuesOnly) {
  if (valuesOnly) return Fixed(centimetres) + " " + Fixed(inches);
  return Fixed(centimetres) + " cm, " + Fixed(inches) + " in";
}

}  // namespace tarvenix::notation
