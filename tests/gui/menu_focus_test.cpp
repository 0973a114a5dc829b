// SPDX-License-Identifier: GPL-3.0-or-later
// The menus and the group boxes never take the focus from a scale field, so
// its exit rule runs only when another control of the window gets the focus.

#include <QApplication>
#include <QTest>
#include <functional>

#include "field_typing.h"
#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

using MenuFocusTest = MainWindowTest;

struct KeyboardMenuCase {
  const char* what;
  std::function<void(QWidget*)> openAndClose;
};

void WaitForNoPopup() {
  (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

const KeyboardMenuCase kKeyboardMenuCases[] = {
    {"Alt+O, Escape, Escape",
     [](QWidget* field) {
       QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
       (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
       QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
       WaitForNoPopup();
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
     }},
    {"Alt alone, Escape",
     [](QWidget* field) {
       QTest::keyClick(field, Qt::Key_Alt, Qt::AltModifier);
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
     }},
    {"Alt+L, Right, Escape, Escape",
     [](QWidget* field) {
       QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
       (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
       QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
       QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
       WaitForNoPopup();
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
     }},
};

// The menu opened and closed from the keyboard leaves "0" in the denominator,
// so Calculate reports the division by zero.
TEST_F(MenuFocusTest, OpeningTheMenuFromTheKeyboardRunsNoExitRule) {
  for (const KeyboardMenuCase& c : kKeyboardMenuCases) {
    SCOPED_TRACE(c.what);
    Retype(Named<QPlainTextEdit>("Memo1"), "5");
    Retype(Named<QLineEdit>("Edit2"), "0");
    c.openAndClose(Named<QLineEdit>("Edit2"));
    WaitForNoPopup();
    EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "0");
    const ErrorBoxCloser closer;
    ClickToolButton(Named<QAction>("ToolButton1"));
    EXPECT_EQ(closer.Seen().text, "Floating point division by zero.");
    EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "0");
    // The exit rule still runs when another control gets the focus.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Named<QLineEdit>("Edit2")->setFocus();
    QTest::mouseClick(Named<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
    EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1");
  }
}

TEST_F(MenuFocusTest, AMenuChosenWithTheMouseRunsNoExitRule) {
  Retype(Named<QLineEdit>("Edit1"), "");
  ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>("English1"));
  EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "1");  // the language switch resets it
  Retype(Named<QLineEdit>("Edit1"), "");
  HighlightMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Drukuj1"));
  QApplication::activePopupWidget()->close();
  WaitForNoPopup();
  EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "");
}

// A click on the background of a group box leaves the focus where it was.
TEST_F(MenuFocusTest, AClickOnAGroupBoxLeavesTheFocusInTheScaleField) {
  QWidget* const groups[] = {Named<QGroupBox>("GroupBox4"), form->findChild<QGroupBox*>("GroupBox1"),
                             form->findChild<QGroupBox*>("GroupBox3")};
  for (QWidget* group : groups) {
    Retype(Named<QLineEdit>("Edit2"), "0");
    QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(group->width() - 8, group->height() - 8));
    EXPECT_EQ(QApplication::focusWidget(), Named<QLineEdit>("Edit2")) << group->objectName().toStdString();
    EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "0") << group->objectName().toStdString();
  }
  // The help panel's rule still hands the focus to the scale group.
  QTest::mouseClick(Named<QPlainTextEdit>("Memo4")->viewport(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), Named<QGroupBox>("GroupBox4"));
  EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1");
}

}  // namespace
}  // namespace tarvenix::testing
