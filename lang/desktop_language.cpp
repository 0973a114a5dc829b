// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/desktop_language.h"

#include "lang/accessible_texts.h"
#include "lang/notation_texts.h"
#include "lang/qt_dialog_texts.h"
#include "lang/scale_menu_texts.h"
#include "lang/scale_question_texts.h"

namespace tarvenix {

void ApplyDesktopLanguage(QWidget& window, LanguageIndex language) {
  UseQtDialogTexts(language);
  const ComponentIndex components(window);
  ApplyAccessibleTexts(window, language, components);
  ApplyScaleMenuTexts(components, language);
  ApplyScaleQuestionTexts(components, language);
  ApplyNotationTexts(components, language);
}

}  // namespace tarvenix
