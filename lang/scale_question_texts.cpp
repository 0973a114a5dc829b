// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/scale_question_texts.h"

#include "lang/languages.h"
#include "widgets/component_properties.h"

namespace tarvenix {

const ScaleQuestionTexts& ScaleQuestionTextsOf(LanguageIndex language) { return TextsOf(language).scaleQuestions; }

void ApplyScaleQuestionTexts(const ComponentIndex& components, LanguageIndex language) {
  const ScaleQuestionTexts& texts = ScaleQuestionTextsOf(language);
  const std::pair<const char*, const ScaleMenuText*> items[] = {{kFindScaleItem, &texts.findScaleItem},
                                                                {kScaleSpeedItem, &texts.scaleSpeedItem},
                                                                {kScaleRuleItem, &texts.scaleRuleItem},
                                                                {kMeasuresItem, &texts.measuresItem}};
  for (const auto& [name, text] : items) {
    SetCaptionAndHint(components.find(QLatin1String(name)), text->caption, text->hint);
  }
}

}  // namespace tarvenix
