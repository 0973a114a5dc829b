// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/accessible_texts.h"

#include <QAction>
#include <QToolBar>

#include "lang/languages.h"
#include "widgets/component_lookup.h"
#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

// A toolbar button shows a picture only; its hint says what it does.
void NameToolBarButtons(QWidget& window) {
  for (QToolBar* toolBar : window.findChildren<QToolBar*>()) {
    for (QAction* action : toolBar->actions()) {
      QWidget* button = toolBar->widgetForAction(action);
      if (button != nullptr && !action->isSeparator()) button->setAccessibleName(HintOf(*action));
    }
  }
}

}  // namespace

void ApplyAccessibleTexts(QWidget& window, LanguageIndex language) {
  ApplyAccessibleTexts(window, language, ComponentIndex(window));
}

void ApplyAccessibleTexts(QWidget& window, LanguageIndex language, const ComponentIndex& components) {
  for (const AccessibleText& text : TextsOf(language).accessible) {
    auto* widget = qobject_cast<QWidget*>(components.find(QString::fromUtf8(text.component)));
    if (widget == nullptr) continue;
    widget->setAccessibleName(QString::fromUtf8(text.name));
    widget->setAccessibleDescription(QString::fromUtf8(text.description));
  }
  NameToolBarButtons(window);
}

}  // namespace tarvenix
