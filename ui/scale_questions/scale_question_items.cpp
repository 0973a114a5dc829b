// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_questions/scale_question_items.h"

#include <QAction>

#include "lang/scale_question_texts.h"
#include "ui/scale_questions/find_scale_dialog.h"
#include "ui/scale_questions/scale_speed_dialog.h"
#include "ui/window/error_guard.h"
#include "widgets/new_component.h"

namespace tarvenix {

void AddScaleQuestionItems(QMenu& menu, QLineEdit& numerator, QLineEdit& denominator) {
  menu.addSeparator();
  auto* findScale = NewComponent<QAction>(&menu, kFindScaleItem);
  auto* scaleSpeed = NewComponent<QAction>(&menu, kScaleSpeedItem);
  menu.addAction(findScale);
  menu.addAction(scaleSpeed);
  QObject::connect(findScale, &QAction::triggered, findScale, [&numerator, &denominator] {
    RunGuarded([&] { OpenFindScaleDialog(*numerator.window(), numerator, denominator); });
  });
  QObject::connect(scaleSpeed, &QAction::triggered, scaleSpeed, [&numerator, &denominator] {
    RunGuarded([&] { OpenScaleSpeedDialog(*numerator.window(), numerator, denominator); });
  });
}

}  // namespace tarvenix
