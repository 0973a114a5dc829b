// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scale as a modeller writes it: a named scale ("H0", "oo", "1:72"), two
// whole numbers ("1/50", "1:72", "10 / 762"), or a ratio with decimals
// ("1:20.3", "1:76.2", or with a decimal comma "1:76,2" as German and Polish
// write it), which becomes whole numbers exactly (10 / 203).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvenix::notation {

// numerator / denominator: the model's length over the full-size one, as the
// two scale fields hold them ("1 / 87" for H0).
struct ScaleRatio {
  std::int32_t numerator = 1;
  std::int32_t denominator = 1;
  bool operator==(const ScaleRatio&) const = default;
};

// The ratio a text stands for, both numbers above zero; nothing for a text
// that is none of the forms above, or whose whole numbers would not fit the
// scale fields (up to 2147483647). Decimals are taken exactly: both sides are
// multiplied by the same power of ten and the fraction is reduced.
std::optional<ScaleRatio> ReadScale(std::string_view text);

// The greatest common divisor, for fractions in lowest terms.
std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b);

}  // namespace tarvenix::notation
