// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/scale_text.h"

#include <cstdint>
#include <limits>

#include "core/named_scales.h"

namespace tarvenix::notation {

namespace {

constexpr std::int64_t kLargestField = std::numeric_limits<std::int32_t>::max();

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A decimal without sign or exponent: its digits as a whole number and how
// many of them follow the point ("20.3" gives 203 and 1).
struct Decimal {
  std::int64_t digits = 0;
  int places = 0;
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal d;
  bool point = false;
  bool anyDigit = false;
  for (const char c : text) {
    if ((c == '.' || c == ',') && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (d.digits > kLargestField * 10) return std::nullopt;  // far beyond what fits
      d.digits = d.digits * 10 + (c - '0');
      if (point) ++d.places;
      if (d.places > 9) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  return d;
}

std::int64_t PowerOfTen(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b) {
  while (b != 0) {
    const std::int64_t rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

std::optional<ScaleRatio> ReadScale(std::string_view text) {
  text = Trimmed(text);
  // A sign is no part of a scale (the name lookup would pass over it).
  if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  // Numbers first: "1:7,2" is 1:7.2, not the name "1:72" its name key gives.
  const std::size_t separator = text.find_first_of("/:");
  const auto numerator =
      separator == std::string_view::npos ? std::nullopt : ReadDecimal(Trimmed(text.substr(0, separator)));
  const auto denominator =
      separator == std::string_view::npos ? std::nullopt : ReadDecimal(Trimmed(text.substr(separator + 1)));
  if (!numerator || !denominator) {
    if (const NamedScale* named = NamedScaleByName(text)) return ScaleRatio{named->numerator, named->denominator};
    return std::nullopt;
  }
  if (numerator->digits == 0 || denominator->digits == 0) return std::nullopt;
  // Both sides to the same number of decimal places, then in lowest terms.
  const int places = numerator->places > denominator->places ? numerator->places : denominator->places;
  const std::int64_t toN = PowerOfTen(places - numerator->places);
  const std::int64_t toD = PowerOfTen(places - denominator->places);
  if (numerator->digits > std::numeric_limits<std::int64_t>::max() / toN ||
      denominator->digits > std::numeric_limits<std::int64_t>::max() / toD) {
    return std::nullopt;
  }
  std::int64_t n = numerator->digits * toN;
  std::int64_t d = denominator->digits * toD;
  if (places > 0) {
    const std::int64_t common = GreatestCommonDivisor(n, d);
    n /= common;
    d /= common;
  }
  if (n > kLargestField || d > kLargestField) return std::nullopt;
  return ScaleRatio{static_cast<std::int32_t>(n), static_cast<std::int32_t>(d)};
}

}  // namespace tarvenix::notation
