// SPDX-License-Identifier: GPL-3.0-or-later
// The commands' keys work wherever the focus is in the window, the filtered
// input list and scale fields included, and the menu shows them.

#include <QApplication>
#include <QFileDialog>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/window/command_shortcuts.h"

namespace tarvenix::testing {
namespace {

// A key press as QTest::keyClick takes it, the key apart from its modifiers.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Enter on the numeric pad is a key of its own in Qt and arrives with the keypad modifier, so it
// needs a row besides Return.
const Key kCalculateKeys[] = {
    {Qt::Key_F9, Qt::NoModifier},
    {Qt::Key_Return, Qt::ControlModifier},
    {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
};

// Sends a key to each field that can hold the focus, to show that the command runs no matter which
// of them would otherwise receive the key.
class CommandShortcutsTest : public MainWindowTest {
 protected:
  // The fields that keep the focus: the read-only lists hand it on.
  QList<QWidget*> Fields() const {
    return {Named<QPlainTextEdit>("Memo1"), Named<QLineEdit>("Edit1"), Named<QLineEdit>("Edit2"),
            Named<QComboBox>("ComboBox1"), Named<QComboBox>("ComboBox2")};
  }

  void Press(QWidget* field, const Key& key) {
    // A modal window closed before may have left the window inactive.
    form->activateWindow();
    // A widget has the focus only while its window is active, so the wait must come before
    // setFocus. A failed ASSERT leaves only this method; the calling test goes on and its own
    // checks then fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
    QTest::keyClick(field, key.key, key.modifiers);
  }
};

// Each field is tried with each key, five times three runs. Both lists are set anew every time, so
// the exact comparison also shows that one press makes one run and not two.
TEST_F(CommandShortcutsTest, CalculateKeysWorkInEveryField) {
  for (QWidget* field : Fields()) {
    for (const Key& key : kCalculateKeys) {
      Named<QPlainTextEdit>("Memo1")->setPlainText("5000");
      Named<QPlainTextEdit>("Memo2")->clear();
      Press(field, key);
      EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), "***** Skala 1 / 1 *****\n5000 mm = 5000.000 mm")
          << field->objectName().toStdString() << " key " << key.key;
      // The key typed nothing into the field.
      EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "5000");
      // The scale fields must still hold their starting 1, which the header above relies on as
      // well.
      EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "1");
      EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1");
    }
  }
}

// The result text tells the two commands apart: New values must leave "results" standing, Clear
// must remove it. The input list is filled again in between because the first key has emptied it.
TEST_F(CommandShortcutsTest, NewValuesAndClearKeysWorkInEveryField) {
  for (QWidget* field : Fields()) {
    Named<QPlainTextEdit>("Memo1")->setPlainText("5000");
    Named<QPlainTextEdit>("Memo2")->setPlainText("results");
    Press(field, {Qt::Key_N, Qt::ControlModifier});
    EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "") << field->objectName().toStdString();
    EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), "results");
    Named<QPlainTextEdit>("Memo1")->setPlainText("5000");
    Press(field, {Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier});
    EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "") << field->objectName().toStdString();
    EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), "");
  }
}

// Without a printer Print ends in the error box, which shows it ran.
TEST_F(CommandShortcutsTest, PrintKeyWorksInEveryField) {
  for (QWidget* field : Fields()) {
    // A new closer for each field, so that a box seen for one field cannot count for the next.
    ErrorBoxCloser closer;
    Press(field, {Qt::Key_P, Qt::ControlModifier});
    EXPECT_TRUE(closer.Seen().shown) << field->objectName().toStdString();
  }
}

TEST_F(CommandShortcutsTest, SaveKeyOpensTheSaveDialogInEveryField) {
  const ScratchConfigFolder config;
  for (QWidget* field : Fields()) {
    // Declared before the timer, whose callback writes to it, so it outlives the timer.
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    // A modal dialog runs its own event loop and keeps the key press below from returning. The
    // timer still fires inside that loop, finds the dialog and rejects it, which lets the test go
    // on and saves nothing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
        shown = true;
        dialog->reject();
      }
    });
    // Must run before the key is sent, as nothing after that line executes while the dialog is
    // open.
    poll.start();
    Press(field, {Qt::Key_S, Qt::ControlModifier});
    EXPECT_TRUE(shown) << field->objectName().toStdString();
  }
}

// The keys text fields use for editing still edit.
TEST_F(CommandShortcutsTest, EditingKeysStayWithTheFields) {
  Named<QPlainTextEdit>("Memo1")->setPlainText("5000\n25");
  Named<QPlainTextEdit>("Memo1")->setFocus();
  // Moving to the end and then to the start of that line puts the cursor before "25", with "5000"
  // and its newline behind it.
  Named<QPlainTextEdit>("Memo1")->moveCursor(QTextCursor::End);
  Named<QPlainTextEdit>("Memo1")->moveCursor(QTextCursor::StartOfLine);
  // Ctrl+Delete removes the word ahead of the cursor. It differs from the key of Clear only by
  // Shift, so the surviving "5000" shows that Clear did not run.
  QTest::keyClick(Named<QPlainTextEdit>("Memo1"), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "5000\n");
  QTest::keyClicks(Named<QPlainTextEdit>("Memo1"), "1,5");
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "5000\n1.5");
  Named<QLineEdit>("Edit2")->setFocus();
  Named<QLineEdit>("Edit2")->setText("50");
  // Moves the cursor to the start without selecting (false), so that "50" lies ahead of it as the
  // word to delete.
  Named<QLineEdit>("Edit2")->home(false);
  QTest::keyClick(Named<QLineEdit>("Edit2"), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "");
}

TEST_F(CommandShortcutsTest, MenuItemsCarryTheirKeys) {
  const struct {
    const char* item;
    QList<QKeySequence> keys;
  } rows[] = {
      {"Nowewartoci1", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
      {"Przelicz1",
       {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}},
      {"Drukuj1", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
      {"Zapiszdopliku1", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
      {"Wyczy1", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}},
  };
  for (const auto& row : rows) {
    QStringList shown;
    // The keys are compared as text and in order, so a failure prints readable names and a changed
    // order of the same keys fails too.
    for (const QKeySequence& key : (Named<QAction>(row.item))->shortcuts()) shown << key.toString();
    QStringList expected;
    for (const QKeySequence& key : row.keys) expected << key.toString();
    EXPECT_EQ(shown, expected);
  }
  // The toolbar buttons carry none, so no key is claimed twice.
  EXPECT_TRUE(Named<QAction>("ToolButton1")->shortcuts().isEmpty());
}

}  // namespace
}  // namespace tarvenix::testing
