// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the Scale menu's two questions in each language: the entries
// Find the scale… and Scale speed…, and the two small dialogs they open.
// All UTF-8; "&" marks a control's letter (Alt+letter moves to it).

#include <string_view>

#include "lang/language.h"
#include "lang/scale_menu_texts.h"
#include "widgets/component_lookup.h"

namespace tarvenix {

// Object names of the two entries of the Scale menu.
inline constexpr char kFindScaleItem[] = "FindScaleItem";
inline constexpr char kScaleSpeedItem[] = "ScaleSpeedItem";

struct FindScaleTexts {
  std::string_view title;
  std::string_view full;         // the full-size length's label
  std::string_view measured;     // the measured length's label
  std::string_view ratio;        // the ratio's label
  std::string_view nearest;      // the nearest named scale's label
  std::string_view nearestForm;  // "%1" the scale, "%2" the difference in percent
  std::string_view exact;        // the exact ratio's label
  std::string_view useExact;     // the choice: the exact ratio
  std::string_view useNamed;     // the choice: the named scale's ratio
  std::string_view use;          // the button writing the choice into the scale fields
  std::string_view lengthHint;   // shown while a length cannot be read
};

struct ScaleSpeedTexts {
  std::string_view title;
  std::string_view scale;       // "%1 / %2": the scale fields' ratio
  std::string_view noScale;     // the scale fields hold no usable ratio
  std::string_view distance;    // the distance on the model
  std::string_view time;        // the time the model took
  std::string_view fullSpeed;   // the answer's label: the full-size speed
  std::string_view speed;       // the reverse: a full-size speed to run at
  std::string_view timeNeeded;  // the reverse's answer's label
  std::string_view scaleKm;     // label: a scale kilometre and a scale mile
  std::string_view distanceHint;
  std::string_view timeHint;
  std::string_view speedHint;
};

struct ScaleQuestionTexts {
  ScaleMenuText findScaleItem;
  ScaleMenuText scaleSpeedItem;
  FindScaleTexts findScale;
  ScaleSpeedTexts scaleSpeed;
};

// Gives the two entries of the Scale menu their texts in `language`.
void ApplyScaleQuestionTexts(const ComponentIndex& components, LanguageIndex language);

// The texts of `language`.
const ScaleQuestionTexts& ScaleQuestionTextsOf(LanguageIndex language);

}  // namespace tarvenix
