// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the Scale menu's questions in each language: the entries
// Find the scale…, Scale speed…, Print scale rule… and Areas and weights…,
// and the small dialogs they open. All UTF-8; "&" marks a control's letter
// (Alt+letter moves to it).

#include <string_view>

#include "lang/language.h"
#include "lang/scale_menu_texts.h"
#include "widgets/component_lookup.h"
#include "widgets/component_names.h"

namespace tarvenix {

// Object names of the two entries of the Scale menu.
inline constexpr char kFindScaleItem[] = "FindScaleItem";
inline constexpr char kScaleSpeedItem[] = "ScaleSpeedItem";
using component_name::kMeasuresItem;
using component_name::kScaleRuleItem;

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

// Print scale rule…: the scale, the mark unit and the rule's length on
// paper, a preview, and the rule printed or saved at true size.
struct ScaleRuleTexts {
  std::string_view title;
  std::string_view scale;        // the scale's label
  std::string_view scaleHint;    // shown while the scale cannot be read
  std::string_view marks;        // the mark unit's label
  std::string_view length;       // the length on paper's label
  std::string_view lengthHint;   // shown while the length cannot be read
  std::string_view lengthRange;  // "%1" and "%2": the shortest and longest rule in mm
  std::string_view tooFine;      // "%1" the scale, "%2" the mark unit
  std::string_view print;        // the buttons
  std::string_view savePdf;
  std::string_view saveSvg;
  std::string_view pdfKind;  // the save dialog's kinds: "description (*.pdf)"
  std::string_view svgKind;
  std::string_view printed;  // "%1": the printer the rule went to
  std::string_view saved;    // "%1": the file the rule was saved in
};

// Areas and weights…: an area, volume or weight at the scale of the scale
// fields, to the model's size or to full size.
struct MeasureTexts {
  std::string_view title;
  std::string_view measure;  // the measure's label
  std::string_view area;     // the three measures
  std::string_view volume;
  std::string_view weight;
  std::string_view value;      // the value's label
  std::string_view valueHint;  // "%1": the measure's units
  std::string_view output;     // the output unit's label
  std::string_view asGiven;    // the output unit: the value's own
  std::string_view toModel;    // the direction: full size to the model's size
  std::string_view toFull;     // the direction: the model's size to full size
  std::string_view answer;     // the answer's label
};

struct ScaleQuestionTexts {
  ScaleMenuText findScaleItem;
  ScaleMenuText scaleSpeedItem;
  FindScaleTexts findScale;
  ScaleSpeedTexts scaleSpeed;
  ScaleMenuText scaleRuleItem;
  ScaleMenuText measuresItem;
  ScaleRuleTexts scaleRule;
  MeasureTexts measures;
};

// Gives the question entries of the Scale menu their texts in `language`.
void ApplyScaleQuestionTexts(const ComponentIndex& components, LanguageIndex language);

// The texts of `language`.
const ScaleQuestionTexts& ScaleQuestionTextsOf(LanguageIndex language);

}  // namespace tarvenix
