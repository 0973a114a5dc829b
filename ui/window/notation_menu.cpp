// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/notation_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "lang/notation_texts.h"
#include "widgets/menu_style.h"
#include "widgets/new_component.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

// Builds the Notation menu and reports what is chosen in it. The check marks themselves hold the
// settings: the getters read them on each call, and each fraction entry carries its denominator as
// a property. A change of Modeller notation is passed on as a signal, while a change of fraction
// sends none and has to be asked for through inchFraction.
constexpr char kDenominatorProperty[] = "inchFraction";

QMenu* NewMenu(QWidget* parent, const char* name) {
  auto* menu = NewComponent<QMenu>(parent, name);
  menu->setStyle(&MenuStyle::instance());
  menu->setFont(ClassicSansFont(kWindowFontPixels));
  return menu;
}

QAction* NewCheckItem(QMenu& menu, const QString& name, QActionGroup* group) {
  auto* item = new QAction(&menu);
  item->setObjectName(name);
  item->setCheckable(true);
  if (group != nullptr) group->addAction(item);
  menu.addAction(item);
  return item;
}

}  // namespace

NotationMenu::NotationMenu(QMenuBar& bar) : QObject(&bar) {
  QMenu* menu = NewMenu(&bar, kNotationMenu);
  modeller_ = NewCheckItem(*menu, QLatin1String(kModellerNotationItem), nullptr);
  QMenu* fractions = NewMenu(menu, kInchFractionsMenu);
  menu->addMenu(fractions);
  // One entry checked at a time.
  auto* group = new QActionGroup(fractions);
  group->setExclusive(true);
  fractionOff_ = NewCheckItem(*fractions, QLatin1String(kInchFractionOffItem), group);
  // Checked from the start, so the exclusive group has a choice before the user makes one.
  fractionOff_->setChecked(true);
  fractions->addSeparator();
  for (std::size_t i = 0; i < kInchFractionDenominators.size(); ++i) {
    const unsigned denominator = kInchFractionDenominators[i];
    QAction* item = NewCheckItem(*fractions, InchFractionItemName(denominator), group);
    item->setText(InchFractionItemCaption(i, denominator));
    item->setProperty(kDenominatorProperty, denominator);
  }
  // toggled also fires when code changes the mark, so listeners hear of both.
  connect(modeller_, &QAction::toggled, this, &NotationMenu::modellerNotationChanged);
  bar.addMenu(menu);
}

// With 1/2 checked the stored property gives 2; Off gives 0.
unsigned NotationMenu::inchFraction() const {
  const QAction* checked = fractionOff_->actionGroup()->checkedAction();
  if (checked == nullptr || checked == fractionOff_) return 0;
  return checked->property(kDenominatorProperty).toUInt();
}

}  // namespace tarvenix
