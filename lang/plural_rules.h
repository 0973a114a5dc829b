// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a language picks the plural form of a whole number, by the categories
// of the Unicode CLDR plural rules (one, few, many, other). Each language's
// texts name its rule; a text for a counted thing holds one form per category
// the rule gives.

#include <cstdint>
#include <string_view>

namespace tarvenix {

enum class PluralCategory : std::uint8_t { kOne, kFew, kMany, kOther };

// The category of a whole number.
using PluralRule = PluralCategory (*)(std::uint64_t count);

// English, German: one for 1; other for the rest (0 included).
PluralCategory OneOrOther(std::uint64_t count);
// Polish: one for 1; few when the last digit is 2 to 4 and the last two are not
// 12 to 14 (2, 24, 102); many for the rest (0, 5, 12, 25).
PluralCategory PolishPlural(std::uint64_t count);
// Czech, Slovak: one for 1; few for 2 to 4; other for the rest (0, 5, 22);
// their many is for fractions only.
PluralCategory CzechPlural(std::uint64_t count);

// The forms of one counted text, by category; "%1" stands for the number in
// each form its language's rule can pick, and a form the rule never picks
// stays empty.
struct PluralForms {
  PluralRule rule;
  std::string_view one;
  std::string_view few;
  std::string_view many;
  std::string_view other;

  std::string_view FormFor(std::uint64_t count) const;
};

}  // namespace tarvenix
