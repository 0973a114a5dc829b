// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named scales modellers reach for (H0, OO, N, 1:72, ...): each with the
// ratio it is known by and that ratio as two whole numbers, the numerator and
// the denominator of the scale fields. A ratio such as 1:76.2 (4 mm to the
// foot) is written 10 / 762, so every named scale runs through the same
// calculation as a typed one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvenix {

enum class ScaleFamily : std::uint8_t { kRailway, kKitsAndFigures };

struct NamedScale {
  std::string_view name;  // as shown: "H0", "N (Japan)", "1:72"
  std::string_view word;  // as typed on a command line, without blanks: "h0", "n-japan", "1:72"
  ScaleFamily family;
  std::string_view ratio;  // as shown: "1:87", "1:76.2"
  std::int32_t numerator;
  std::int32_t denominator;
  std::array<std::string_view, 4> aliases;  // other names a user may write; unused places empty
};

// Railway scales from the smallest to the largest, then the kits and figures.
extern constinit const std::span<const NamedScale> NamedScales;

// The form in which names compare: letters in lower case, and blanks,
// brackets, hyphens, underscores and commas left out ("N (Japan)" and
// "n-japan" both give "njapan").
std::string ScaleNameKey(std::string_view name);

// The scale a name, word or alias stands for, in any case and with or
// without blanks and brackets; nullptr for none.
const NamedScale* NamedScaleByName(std::string_view name);

}  // namespace tarvenix
