// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/named_scale_option.h"

#include <array>

#include "core/named_scales.h"

namespace tarvenix::cli {

namespace {

// Indexed by ScaleFamily.
constexpr std::array<std::string_view, 2> kFamilyNames = {"railway", "kits and figures"};

// The two blanks come on top of the width, so a text that fills or exceeds its column still stands
// apart from the next: "Name" at width 14 gives 16 characters.
std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded + "  ";
}

std::string Fraction(const NamedScale& scale) {
  return std::to_string(scale.numerator) + " / " + std::to_string(scale.denominator);
}

}  // namespace

std::optional<ScaleTexts> NamedScaleTexts(std::string_view name) {
  // A null pointer means no such name; SetScale then goes on to its next reading of the text.
  const NamedScale* scale = NamedScaleByName(name);
  if (scale == nullptr) return std::nullopt;
  return ScaleTexts{std::to_string(scale->numerator), std::to_string(scale->denominator)};
}

std::string NamedScaleWords() {
  std::string words;
  for (const NamedScale& scale : NamedScales) {
    if (!words.empty()) words += ", ";
    words += scale.word;
  }
  return words;
}

std::string NamedScaleList() {
  constexpr std::size_t kNameWidth = 14;
  constexpr std::size_t kFamilyWidth = 16;
  constexpr std::size_t kRatioWidth = 8;
  constexpr std::size_t kFractionWidth = 9;
  std::string text = Padded("Name", kNameWidth) + Padded("Family", kFamilyWidth) + Padded("Ratio", kRatioWidth) +
                     Padded("N / D", kFractionWidth) + "--scale\n";
  for (const NamedScale& scale : NamedScales) {
    // The at() throws for a family beyond kFamilyNames, so a new ScaleFamily value needs its name
    // added there, in the same position.
    text += Padded(scale.name, kNameWidth) +
            Padded(kFamilyNames.at(static_cast<std::size_t>(scale.family)), kFamilyWidth) +
            Padded(scale.ratio, kRatioWidth) + Padded(Fraction(scale), kFractionWidth);
    // The word comes last and unpadded, so the lines carry no trailing blanks.
    text.append(scale.word).append("\n");
  }
  return text;
}

}  // namespace tarvenix::cli
