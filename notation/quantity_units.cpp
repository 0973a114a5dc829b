// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/quantity_units.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>

#include "core/parse_decimal.h"

namespace tarvenix::notation {

namespace {

// Turns text such as "80 km/h" into a number and a pointer to a row of a unit table, and finds
// rows and measures by name. The public functions only pick the table. One shared template does
// the reading: it evens out the blanks, splits the text at the unit's first letter, looks the unit
// up and parses the number last. Rows are returned as pointers into the table searched, not as
// copies.
bool SameInAnyCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts are needed because tolower takes only unsigned char values or EOF, and the UTF-8
    // bytes of "²" are negative where char is signed.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

template <typename Unit>
bool Names(const Unit& unit, std::string_view name) {
  if (SameInAnyCase(unit.abbreviation, name)) return true;
  for (const std::string_view other : unit.names) {
    // Unused places are empty and must be skipped: an empty name would match one, and "12" without
    // a unit would read as 12 s.
    if (!other.empty() && SameInAnyCase(other, name)) return true;
  }
  return false;
}

template <typename Unit>
const Unit* ByName(std::span<const Unit> units, std::string_view name) {
  for (const Unit& unit : units) {
    if (Names(unit, name)) return &unit;
  }
  return nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the argument, so the string behind it has to outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text with its no-break spaces (U+00A0, the narrow U+202F), which
// plans, PDFs and word processors put between a number and its unit, as
// blanks.
std::string WithPlainBlanks(std::string_view text) {
  std::string plain(text);
  for (const std::string_view space : {std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")}) {
    // Each replacement leaves one blank at `at`, so the search goes on one place after it and
    // finds a second no-break space directly behind the first.
    for (std::size_t at = plain.find(space); at != std::string::npos; at = plain.find(space, at + 1)) {
      plain.replace(at, space.size(), " ");
    }
  }
  return plain;
}

// The unit is the text after the number: from its first letter on. The
// number may carry an exponent ("1e3 s"), so a letter e or E followed by a
// digit or sign still belongs to it.
template <typename Unit>
std::optional<Quantity<Unit>> Read(std::string_view written, std::span<const Unit> units, bool decimalComma) {
  std::string plain = WithPlainBlanks(written);
  // `text` views `plain`, which therefore has to stay a named local and unchanged until the end.
  std::string_view text = Trimmed(plain);
  std::size_t split = 0;
  while (split < text.size()) {
    const char c = text[split];
    // In "1e3 s" the e is followed by a digit and is passed over, so the split falls at the s. The
    // size check comes before the look at the next character.
    const bool exponent =
        (c == 'e' || c == 'E') && split + 1 < text.size() &&
        (std::isdigit(static_cast<unsigned char>(text[split + 1])) || text[split + 1] == '-' || text[split + 1] == '+');
    // "80km/h" stops at index 2: number "80", unit "km/h". Without any letter the unit is empty
    // and no row matches.
    if (std::isalpha(static_cast<unsigned char>(c)) && !exponent) break;
    ++split;
  }
  std::string number(Trimmed(text.substr(0, split)));
  const Unit* unit = ByName(units, Trimmed(text.substr(split)));
  if (decimalComma) std::replace(number.begin(), number.end(), ',', '.');
  Extended value{};
  // The unit and the empty number are checked before parsing, so a text with an unknown unit gives
  // nothing even when its number would overflow and throw.
  if (unit == nullptr || number.empty() || !ParseDecimalInScope(number, value)) return std::nullopt;
  return Quantity<Unit>{value, unit};
}

}  // namespace

const TimeUnit* TimeUnitByName(std::string_view name) { return ByName<TimeUnit>(kTimeUnits, name); }
const SpeedUnit* SpeedUnitByName(std::string_view name) { return ByName<SpeedUnit>(kSpeedUnits, name); }
const DistanceUnit* DistanceUnitByName(std::string_view name) { return ByName<DistanceUnit>(kDistanceUnits, name); }

const Measure* MeasureByName(std::string_view name) {
  for (const Measure& measure : kMeasures) {
    if (SameInAnyCase(measure.name, name)) return &measure;
  }
  return nullptr;
}

// Only the measure's own rows are searched: "kg" is found under "weight" and gives nullptr under
// "area".
const MeasureUnit* MeasureUnitByName(const Measure& measure, std::string_view name) {
  return ByName<MeasureUnit>(measure.units, name);
}

std::optional<Quantity<TimeUnit>> ReadTime(std::string_view text, bool decimalComma) {
  return Read<TimeUnit>(text, kTimeUnits, decimalComma);
}
std::optional<Quantity<SpeedUnit>> ReadSpeed(std::string_view text, bool decimalComma) {
  return Read<SpeedUnit>(text, kSpeedUnits, decimalComma);
}
std::optional<Quantity<DistanceUnit>> ReadDistance(std::string_view text, bool decimalComma) {
  return Read<DistanceUnit>(text, kDistanceUnits, decimalComma);
}
std::optional<Quantity<MeasureUnit>> ReadMeasure(const Measure& measure, std::string_view text, bool decimalComma) {
  return Read<MeasureUnit>(text, measure.units, decimalComma);
}

}  // namespace tarvenix::notation
