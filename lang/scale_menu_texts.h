// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the Scale menu in each language: its title, its two
// family submenus, the Reverse entry and their hints, the hint of a named
// scale's entry, and each named scale's name with its menu letter. An entry
// shows the name, a tab and the ratio written with the language's decimal
// sign ("Spur 0 (&Europa)\t1:45", "&OO\t1:76.2", "Spur &00\t1:76,2"): Qt's menus
// show what follows a tab as a column of its own, so the ratios line up.

#include <QString>
#include <array>
#include <span>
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

// The caption of a named scale's entry in `language`: the language's name
// for it, a tab and its ratio with the language's decimal sign,
// "Spur &N (Japan)\t1:150", "H0 (&3,5 mm/Fuß)\t1:87,086". A kit scale, named
// by its ratio, shows a letter of its own before it: "&H\t1:72".
QString ScaleItemCaption(const NamedScale& scale, LanguageIndex language);

// The ratio as `language` writes it, "1:76,2" with a decimal comma.
QString ScaleRatioText(const NamedScale& scale, LanguageIndex language);

struct ScaleMenuText {
  std::string_view caption;  // UTF-8; "&" marks the menu letter
  std::string_view hint;     // UTF-8; empty: none
};

// One named scale as a language shows it in the menu.
struct ScaleEntryText {
  std::string_view scale;  // the scale's name in NamedScales: "N (Japan)"
  std::string_view name;   // UTF-8, "&" before the menu letter: "Spur N (&Japan)"
};

// A row for every named scale but those named by their ratios, found by the
// scale's name (the order is free).
using ScaleEntryTexts = std::span<const ScaleEntryText>;

struct ScaleMenuTexts {
  ScaleMenuText title;
  std::array<ScaleMenuText, 2> families;  // indexed by ScaleFamily
  ScaleMenuText reverse;
  std::string_view scaleHint;  // "%1" and "%2": the numerator and the denominator
  ScaleEntryTexts scales;
};

// A kit scale named by its ratio ("1:72"), which needs no row: the menu
// gives it a letter of its own.
inline bool IsNamedByItsRatio(const NamedScale& scale) { return scale.name == scale.ratio; }

// The row of `texts` for `scale`, or nullptr when it has none. (Inline: the
// web page, which has no Qt, finds its rows too.)
inline const ScaleEntryText* ScaleEntryOf(const ScaleMenuTexts& texts, const NamedScale& scale) {
  for (const ScaleEntryText& entry : texts.scales) {
    if (!entry.scale.empty() && NamedScaleByName(entry.scale) == &scale) return &entry;
  }
  return nullptr;
}

// The name `texts` shows for a scale with a name, with its menu letter mark:
// its row's, else (a language without the row, which LanguageTextsTest
// fails on) the scale's own name.
inline std::string_view ScaleShownName(const ScaleMenuTexts& texts, const NamedScale& scale) {
  const ScaleEntryText* entry = ScaleEntryOf(texts, scale);
  return entry != nullptr && !entry->name.empty() ? entry->name : scale.name;
}

// Gives the Scale menu its texts in `language`, finding its components in
// `components` (an index of the window). Components the window does not have
// are skipped.
void ApplyScaleMenuTexts(const ComponentIndex& components, LanguageIndex language);

}  // namespace tarvenix
