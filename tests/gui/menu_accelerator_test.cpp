// SPDX-License-Identifier: GPL-3.0-or-later
// Menu entries without a "&" in their caption get a free letter of their
// caption: Alt+O, then that letter, picks the entry, in every language.

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "lang/languages.h"
#include "main_window_fixture.h"
#include "widgets/automatic_accelerators.h"

namespace tarvenix::testing {
namespace {

using MenuAcceleratorTest = MainWindowTest;

QStringList CaptionsOf(const QMenu& menu) {
  QStringList captions;
  for (const QAction* item : menu.actions()) captions.append(item->text());
  return captions;
}

// Opens `menu` with its Alt shortcut, types the letter of `item` and tells
// whether the entry was picked. Without `runHandler` the entry's command is
// detached first (Print and Save would open their dialogs).
bool ChooseByLetter(QWidget* from, Qt::Key menuKey, QMenu* menu, QAction* item, bool runHandler = false) {
  const qsizetype index = menu->actions().indexOf(item);
  const qsizetype position = AutomaticAccelerators(CaptionsOf(*menu)).at(index);
  if (position < 0) return false;
  const QString letter = item->text().at(position).toLower();
  if (!runHandler) QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
  QSignalSpy chosen(item, &QAction::triggered);
  QTest::keyClick(from, menuKey, Qt::AltModifier);
  if (!QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; })) return false;
  QTest::keyClicks(menu, letter);
  (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
  return chosen.size() == 1;
}

TEST_F(MenuAcceleratorTest, AltOThenTheLetterPicksEachOptionsEntryInEveryLanguage) {
  for (QAction* language : {Named<QAction>("Deutsch1"), Named<QAction>("English1"), Named<QAction>("Polski1")}) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), language);
    for (QAction* item : Named<QMenu>("Opcje1")->actions()) {
      EXPECT_TRUE(ChooseByLetter(Named<QPlainTextEdit>("Memo1"), Qt::Key_O, Named<QMenu>("Opcje1"), item))
          << language->text().toStdString() << ": " << item->text().toStdString();
    }
  }
}

TEST_F(MenuAcceleratorTest, AltLThenTheLetterPicksALanguage) {
  EXPECT_TRUE(ChooseByLetter(Named<QPlainTextEdit>("Memo1"), Qt::Key_L, Named<QMenu>("Jzyk1"),
                             Named<QAction>("Polski1"), true));
  EXPECT_EQ(CurrentLanguage, kPolish);
  EXPECT_TRUE(ChooseByLetter(Named<QPlainTextEdit>("Memo1"), Qt::Key_J, Named<QMenu>("Jzyk1"),
                             Named<QAction>("Deutsch1"), true));
  EXPECT_EQ(CurrentLanguage, kGerman);
}

}  // namespace
}  // namespace tarvenix::testing
