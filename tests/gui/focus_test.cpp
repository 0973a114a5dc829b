// The read-only fields pass the focus on; Tab walks the tab order.

#include <QApplication>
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

TEST_F(FocusTest, TabWalksTheTabOrder) {
  const std::pair<QWidget*, QWidget*> steps[] = {
      // Through the results list, which hands the focus back.
      {Named<QPlainTextEdit>("Memo1"), Named<QPlainTextEdit>("Memo1")},
      {Named<QComboBox>("ComboBox1"), Named<QComboBox>("ComboBox2")},
      {Named<QComboBox>("ComboBox2"), Named<QLineEdit>("Edit1")},
      {Named<QLineEdit>("Edit1"), Named<QLineEdit>("Edit2")},
      {Named<QLineEdit>("Edit2"), Named<QPlainTextEdit>("Memo1")},
  };
  for (const auto& [from, to] : steps) {
    from->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), from);
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), to) << "Tab from " << from->objectName().toStdString();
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
