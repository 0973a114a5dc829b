// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/units.h"

#include <algorithm>

namespace tarvenix {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::optional<UnitIndex> UnitByName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    const UnitDefinition& unit = kUnits[i];
    if (SameIgnoringCase(name, unit.abbreviation)) return static_cast<UnitIndex>(i);
    for (const std::string_view longName : unit.names) {
      if (SameIgnoringCase(name, longName)) return static_cast<UnitIndex>(i);
    }
  }
  return std::nullopt;
}

std::string AcceptedUnitNames() {
  std::string text;
  for (const UnitDefinition& unit : kUnits) {
    if (!text.empty()) text += ", ";
    text.append(unit.abbreviation).append(" (");
    bool first = true;
    for (const std::string_view longName : unit.names) {
      if (longName.empty()) continue;
      if (!first) text += ", ";
      text += longName;
      first = false;
    }
    text += ")";
  }
  return text;
}

}  // namespace tarvenix
