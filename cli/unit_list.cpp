// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/unit_list.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "core/extended.h"
#include "core/units.h"

namespace tarvenix::cli {

namespace {

// Builds the unit table as one string, putting the heading and a row per entry of kUnits through
// the same column widths, so the columns line up as long as no cell outgrows its width; a longer
// cell is kept whole and pushes the rest of its row to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text + "  ";
}

std::string WayToMillimetres(const UnitDefinition& unit) {
  std::string way = std::to_string(unit.multiplier);
  if (unit.throughInches) way += " x 25.4";
  return way;
}

std::string FactorBits(const UnitDefinition& unit) {
  const ExtendedFields fields = FieldsOf(unit.fromMillimetres);
  // Four digits, a space, sixteen digits and the terminating null take 22 of the 24 characters.
  std::array<char, 24> text{};
  std::snprintf(text.data(), text.size(), "%04X %016llX", static_cast<unsigned>(fields.exponentField),
                static_cast<unsigned long long>(fields.significand));
  return text.data();
}

std::string Names(const UnitDefinition& unit) {
  std::string names;
  for (const std::string_view name : unit.names) {
    // Empty entries are skipped, so they leave no stray comma.
    if (name.empty()) continue;
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace

std::string UnitList() {
  constexpr std::size_t kUnitWidth = 4;
  constexpr std::size_t kWayWidth = 14;
  // Exactly the 4 + 1 + 16 characters that FactorBits writes.
  constexpr std::size_t kBitsWidth = 21;
  std::string text =
      Padded("Unit", kUnitWidth) + Padded("To mm", kWayWidth) + Padded("Factor from mm", kBitsWidth) + "Names\n";
  for (const UnitDefinition& unit : kUnits) {
    text += Padded(std::string(unit.abbreviation), kUnitWidth) + Padded(WayToMillimetres(unit), kWayWidth) +
            Padded(FactorBits(unit), kBitsWidth) + Names(unit) + "\n";
  }
  return text;
}

}  // namespace tarvenix::cli
