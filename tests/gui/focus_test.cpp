// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only fields pass the focus on; Tab and Shift+Tab walk the tab order.

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

using FocusTest = MainWindowTest;

TEST_F(FocusTest, ClickingAReadOnlyFieldMovesTheFocusOn) {
  const std::pair<QPlainTextEdit*, QWidget*> clicks[] = {
      {Named<QPlainTextEdit>("Memo2"), Named<QPlainTextEdit>("Memo1")},
      {Named<QPlainTextEdit>("Memo3"), Named<QPlainTextEdit>("Memo1")},
      {Named<QPlainTextEdit>("Memo4"), Named<QGroupBox>("GroupBox4")},
  };
  for (const auto& [clicked, focusLandsOn] : clicks) {
    Named<QLineEdit>("Edit1")->setFocus();
    QTest::mouseClick(clicked->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), focusLandsOn) << clicked->objectName().toStdString();
  }
}

// Shift+Tab walks it backwards: the only keyboard path from the input list
// to the scale and the units.
TEST_F(FocusTest, TabAndShiftTabWalkTheTabOrder) {
  struct Step {
    QWidget* from;
    bool backwards;  // Shift+Tab
    QWidget* to;
  };
  const Step steps[] = {
      // Through the results list, which hands the focus back.
      {Named<QPlainTextEdit>("Memo1"), false, Named<QPlainTextEdit>("Memo1")},
      {Named<QComboBox>("ComboBox1"), false, Named<QComboBox>("ComboBox2")},
      {Named<QComboBox>("ComboBox2"), false, Named<QLineEdit>("Edit1")},
      {Named<QLineEdit>("Edit1"), false, Named<QLineEdit>("Edit2")},
      {Named<QLineEdit>("Edit2"), false, Named<QPlainTextEdit>("Memo1")},
      {Named<QPlainTextEdit>("Memo1"), true, Named<QLineEdit>("Edit2")},
      {Named<QLineEdit>("Edit2"), true, Named<QLineEdit>("Edit1")},
      {Named<QLineEdit>("Edit1"), true, Named<QComboBox>("ComboBox2")},
      {Named<QComboBox>("ComboBox2"), true, Named<QComboBox>("ComboBox1")},
  };
  for (const Step& step : steps) {
    step.from->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), step.from);
    if (step.backwards) {
      QTest::keyClick(step.from, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(step.from, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), step.to)
        << (step.backwards ? "Shift+Tab from " : "Tab from ") << step.from->objectName().toStdString();
  }
}

// Tab stays in the input list; Ctrl+Tab and Ctrl+Shift+Tab leave it, past
// the results list that hands the focus back.
TEST_F(FocusTest, CtrlTabAndCtrlShiftTabLeaveTheInputList) {
  QWidget* const input = Named<QPlainTextEdit>("Memo1");
  input->setFocus();
  QTest::keyClicks(input, "12");
  QTest::keyClick(input, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), Named<QComboBox>("ComboBox1"));
  input->setFocus();
  QTest::keyClick(input, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Named<QLineEdit>("Edit2"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "12");  // no tab typed
}

// Ctrl+PageDown and Ctrl+PageUp scroll the results list from any field; the
// focus stays in the field.
TEST_F(FocusTest, CtrlPageKeysScrollTheResultsListFromAnyField) {
  auto* results = Named<QPlainTextEdit>("Memo2");
  QStringList lines;
  for (int i = 0; i < 500; ++i) lines << QString::number(i) + " mm = " + QString::number(i) + ".000 mm";
  results->setPlainText(lines.join(u'\n'));
  QScrollBar* bar = results->verticalScrollBar();
  for (QWidget* field : std::initializer_list<QWidget*>{Named<QPlainTextEdit>("Memo1"), Named<QLineEdit>("Edit1"),
                                                        Named<QComboBox>("ComboBox2")}) {
    SCOPED_TRACE(field->objectName().toStdString());
    bar->setValue(bar->minimum());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_PageDown, Qt::ControlModifier);
    const int down = bar->value();
    EXPECT_EQ(down, 2 * bar->pageStep());
    QTest::keyClick(field, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), down - bar->pageStep());
    EXPECT_EQ(QApplication::focusWidget(), field);
  }
}

TEST_F(FocusTest, ToolbarAndMenuCommandsLeaveTheFocusWhereItWas) {
  RetypeField(Named<QLineEdit>("Edit1"), "0");
  ClickToolButton(Named<QAction>("ToolButton5"));
  EXPECT_EQ(QApplication::focusWidget(), Named<QLineEdit>("Edit1"));
  EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "0");
  ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Nowewartoci1"));
  EXPECT_EQ(QApplication::focusWidget(), Named<QLineEdit>("Edit1"));
  EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "0");
}

}  // namespace
}  // namespace tarvenix::testing
