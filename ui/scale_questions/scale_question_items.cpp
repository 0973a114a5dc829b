// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_questions/scale_question_items.h"

#include <QAction>
#include <array>

#include "lang/scale_question_texts.h"
#include "ui/scale_questions/find_scale_dialog.h"
#include "ui/scale_questions/measure_dialog.h"
#include "ui/scale_questions/scale_speed_dialog.h"
#include "ui/scale_rule/scale_rule_dialog.h"
#include "ui/window/error_guard.h"
#include "widgets/new_component.h"

namespace tarvenix {

namespace {

// The dialogs that take the scale fields' numbers as they are.
using OpenDialog = void (*)(QWidget&, const QLineEdit&, const QLineEdit&);
struct ReadingItem {
  const char* name;
  OpenDialog open;
};
constexpr auto kReadingItems = std::to_array<ReadingItem>({
    {kScaleSpeedItem, OpenScaleSpeedDialog},
    {kScaleRuleItem, OpenScaleRuleDialog},
    {kMeasuresItem, OpenMeasureDialog},
});

}  // namespace

void AddScaleQuestionItems(QMenu& menu, QLineEdit& numerator, QLineEdit& denominator) {
  menu.addSeparator();
  auto* findScale = NewComponent<QAction>(&menu, kFindScaleItem);
  menu.addAction(findScale);
  QObject::connect(findScale, &QAction::triggered, findScale, [&numerator, &denominator] {
    RunGuarded([&] { OpenFindScaleDialog(*numerator.window(), numerator, denominator); });
  });
  for (const ReadingItem& item : kReadingItems) {
    auto* entry = NewComponent<QAction>(&menu, item.name);
    menu.addAction(entry);
    QObject::connect(entry, &QAction::triggered, entry, [&numerator, &denominator, open = item.open] {
      RunGuarded([&] { open(*numerator.window(), numerator, denominator); });
    });
  }
}

}  // namespace tarvenix
