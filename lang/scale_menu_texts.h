// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the Scale menu in each language: its title, its two
// family submenus, the Reverse entry and their hints, and the hint of a
// named scale's entry. The entries of the named scales show the scale's name
// and ratio, which are the same in every language.

#include <QString>
#include <array>
#include <string_view>

#include "core/named_scales.h"
#include "lang/language.h"
#include "widgets/component_lookup.h"
#include "widgets/component_names.h"

namespace tarvenix {

// Object names of the menu's components.
using component_name::kReverseRatioItem;
using component_name::kScaleFamilyMenus;
using component_name::kScaleMenu;

// The object name of the entry of NamedScales[row]: "ScaleItem1" for row 0.
QString ScaleItemName(std::size_t row);

// The caption of a named scale's entry: its name and ratio, "H0   1:87";
// a kit scale named by its ratio shows it once, "1:72".
QString ScaleItemCaption(const NamedScale& scale);

struct ScaleMenuText {
  std::string_view caption;  // UTF-8; "&" marks the menu letter
  std::string_view hint;     // UTF-8; empty: none
};

struct ScaleMenuTexts {
  ScaleMenuText title;
  std::array<ScaleMenuText, 2> families;  // indexed by ScaleFamily
  ScaleMenuText reverse;
  std::string_view scaleHint;  // "%1" and "%2": the numerator and the denominator
};

// Gives the Scale menu its texts in `language`, finding its components in
// `components` (an index of the window). Components the window does not have
// are skipped.
void ApplyScaleMenuTexts(const ComponentIndex& components, LanguageIndex language);

}  // namespace tarvenix
