// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/plural_rules.h"

namespace tarvenix {

PluralCategory OneOrOther(std::uint64_t count) { return count == 1 ? PluralCategory::kOne : PluralCategory::kOther; }

PluralCategory PolishPlural(std::uint64_t count) {
  if (count == 1) return PluralCategory::kOne;
  const std::uint64_t last = count % 10;
  const std::uint64_t lastTwo = count % 100;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralCategory::kFew;
  return PluralCategory::kMany;
}

PluralCategory CzechPlural(std::uint64_t count) {
  if (count == 1) return PluralCategory::kOne;
  if (count >= 2 && count <= 4) return PluralCategory::kFew;
  return PluralCategory::kOther;
}

std::string_view PluralForms::FormFor(std::uint64_t count) const {
  switch (rule(count)) {
    case PluralCategory::kOne:
      return one;
    case PluralCategory::kFew:
      return few;
    case PluralCategory::kMany:
      return many;
    case PluralCategory::kOther:
      return other;
  }
  return other;
}

}  // namespace tarvenix
