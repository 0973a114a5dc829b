// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/scale_menu.h"

#include <QAction>
#include <QMenu>

#include "core/named_scales.h"
#include "lang/current_language.h"
#include "lang/scale_menu_texts.h"
#include "ui/scale_questions/scale_question_items.h"
#include "ui/window/error_guard.h"
#include "widgets/menu_style.h"
#include "widgets/new_component.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

// Builds a menu whose items write into two line edits owned by the caller. One submenu is made per
// scale family before the named scales are walked, so a scale's family number can index the
// submenu its item joins. The click handlers keep references to both fields, so the fields must
// outlive the menu's actions.
QMenu* NewMenu(QWidget* parent, const char* name) {
  auto* menu = NewComponent<QMenu>(parent, name);
  menu->setStyle(&MenuStyle::instance());
  menu->setFont(ClassicSansFont(kWindowFontPixels));
  return menu;
}

void SetScale(QLineEdit& numerator, QLineEdit& denominator, const NamedScale& scale) {
  // QLineEdit::setText does not emit editingFinished, so nothing bound to that signal runs here.
  numerator.setText(QString::number(scale.numerator));
  denominator.setText(QString::number(scale.denominator));
}

void Reverse(QLineEdit& numerator, QLineEdit& denominator) {
  // Copied first because the next line overwrites this field: 1 and 87 become 87 and 1.
  const QString wasNumerator = numerator.text();
  numerator.setText(denominator.text());
  denominator.setText(wasNumerator);
}

}  // namespace

void AddScaleMenu(QMenuBar& bar, QLineEdit& numerator, QLineEdit& denominator) {
  QMenu* menu = NewMenu(&bar, kScaleMenu);
  std::array<QMenu*, kScaleFamilyMenus.size()> families{};
  for (std::size_t family = 0; family < families.size(); ++family) {
    families[family] = NewMenu(menu, kScaleFamilyMenus[family]);
    menu->addMenu(families[family]);
  }
  for (std::size_t row = 0; row < NamedScales.size(); ++row) {
    const NamedScale& scale = NamedScales[row];
    QMenu* family = families.at(static_cast<std::size_t>(scale.family));
    auto* item = new QAction(ScaleItemCaption(scale, CurrentLanguage), family);
    item->setObjectName(ScaleItemName(row));
    family->addAction(item);
    // `scale` refers into the NamedScales table, which outlives the loop; a copy local to the loop
    // would be gone by the first click.
    QObject::connect(item, &QAction::triggered, item, [&numerator, &denominator, &scale] {
      RunGuarded([&] { SetScale(numerator, denominator, scale); });
    });
  }
  menu->addSeparator();
  auto* reverse = NewComponent<QAction>(menu, kReverseRatioItem);
  menu->addAction(reverse);
  QObject::connect(reverse, &QAction::triggered, reverse,
                   [&numerator, &denominator] { RunGuarded([&] { Reverse(numerator, denominator); }); });
  AddScaleQuestionItems(*menu, numerator, denominator);
  bar.addMenu(menu);
}

}  // namespace tarvenix
