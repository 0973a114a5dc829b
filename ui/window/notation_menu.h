// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Notation menu, after Scale: Modeller notation (Ctrl+M), which makes
// the input list take every printable character and Calculate read labels,
// units, feet and inches in each line, and the Inch fractions submenu (Off,
// 1/2 to 1/256), which writes results in in, ft and yd to that fraction of an
// inch. Both are off at every start; a language switch changes their texts
// only. The texts come from each language's texts (NotationTexts in
// lang/notation_texts.h).

#include <QAction>
#include <QMenuBar>
#include <QObject>

namespace tarvenix {

class NotationMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the menu and adds it to the end of `bar`.
  explicit NotationMenu(QMenuBar& bar);

  bool modellerNotation() const { return modeller_->isChecked(); }
  // The denominator of the inch fraction results are written to; 0: off.
  unsigned inchFraction() const;

  QAction& modellerItem() { return *modeller_; }

 signals:
  void modellerNotationChanged(bool on);

 private:
  QAction* modeller_ = nullptr;
  QAction* fractionOff_ = nullptr;
};

}  // namespace tarvenix
