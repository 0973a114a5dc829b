// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/units.h"

namespace tarvenix {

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
