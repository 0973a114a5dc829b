// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the input list and the scale fields: the key filters judge
// typed characters only; editing keys, Tab and Shift+Insert work as usual.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

using TypingTest = MainWindowTest;

// `type` acts on a field that is already empty, and `expected` is the field's whole text
// afterwards, not just what the keys added.
struct TypingCase {
  const char* what;
  // A std::function member keeps the tables of these cases from being constexpr, unlike kExitCases
  // below.
  std::function<void(QWidget*)> type;
  const char* expected;
};

void Press(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(field, key, modifiers);
}

// The pasting cases rely on the clipboard text "-0,a" that the test sets before each case. Its
// minus sign, comma and letter are characters which typing would drop or change.
const TypingCase kInputListCases[] = {
    {"a comma types a point", [](QWidget* f) { QTest::keyClicks(f, "12,5"); }, "12.5"},
    {"signs, letters and blanks type nothing, a point types a point",
     [](QWidget* f) { QTest::keyClicks(f, ".-+aZ 9e"); }, ".9"},
    {"Enter starts a new line",
     [](QWidget* f) {
       QTest::keyClicks(f, "5000");
       Press(f, Qt::Key_Return);
       QTest::keyClicks(f, "12,5");
     },
     "5000\n12.5"},
    {"Ctrl+V pastes without filtering, as Shift+Insert does",
     [](QWidget* f) {
       QTest::keyClicks(f, "123");
       // The pasted comma stays a comma and the minus sign and letter arrive too, which shows that
       // the filter did not see the paste.
       Press(f, Qt::Key_V, Qt::ControlModifier);
     },
     "123-0,a"},
    {"Ctrl+Z undoes",
     [](QWidget* f) {
       QTest::keyClicks(f, "123");
       // One undo takes back all three digits, as the editor joins characters typed in a row into
       // one step.
       Press(f, Qt::Key_Z, Qt::ControlModifier);
     },
     ""},
    {"Ctrl+A and Ctrl+X cut",
     [](QWidget* f) {
       QTest::keyClicks(f, "123");
       Press(f, Qt::Key_A, Qt::ControlModifier);
       Press(f, Qt::Key_X, Qt::ControlModifier);
     },
     ""},
    {"arrows, Delete and Backspace edit",
     [](QWidget* f) {
       QTest::keyClicks(f, "1254");
       // Two steps left put the caret between 12 and 54. Delete then removes the 5 and Backspace
       // the 2, which leaves "14".
       Press(f, Qt::Key_Left);
       Press(f, Qt::Key_Left);
       Press(f, Qt::Key_Delete);
       Press(f, Qt::Key_Backspace);
     },
     "14"},
    {"Home moves to the start of the line",
     [](QWidget* f) {
       QTest::keyClicks(f, "12");
       Press(f, Qt::Key_Home);
       QTest::keyClicks(f, "3");
     },
     "312"},
    {"Shift+Insert pastes without filtering",
     [](QWidget* f) {
       QTest::keyClicks(f, "7");
       Press(f, Qt::Key_Return);
       Press(f, Qt::Key_Insert, Qt::ShiftModifier);
     },
     "7\n-0,a"},
};

TEST_F(TypingTest, InputListAcceptsDigitsPointCommaAndEnter) {
  for (const TypingCase& c : kInputListCases) {
    QApplication::clipboard()->setText("-0,a");  // Ctrl+X puts what it cut there
    // clear() also drops the undo history, so the Ctrl+Z case cannot bring back text from an
    // earlier case.
    Named<QPlainTextEdit>("Memo1")->clear();
    // A text edit takes mouse events through its viewport, while the keys afterwards go to the
    // edit itself.
    QTest::mouseClick(Named<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
    c.type(Named<QPlainTextEdit>("Memo1"));
    EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), c.expected) << c.what;
  }
}

const TypingCase kScaleFieldCases[] = {
    {"only digits", [](QWidget* f) { QTest::keyClicks(f, "4a,.-+ 2"); }, "42"},
    {"Enter types nothing",
     [](QWidget* f) {
       QTest::keyClicks(f, "7");
       Press(f, Qt::Key_Return);
     },
     "7"},
    {"Ctrl+V does not paste what is not digits",
     [](QWidget* f) {
       QTest::keyClicks(f, "8");
       // With "-5" on the clipboard the paste is refused as a whole: the result is "8", not "85".
       // Shift+Insert, in the last case, lets the same text in.
       Press(f, Qt::Key_V, Qt::ControlModifier);
     },
     "8"},
    {"Backspace deletes",
     [](QWidget* f) {
       QTest::keyClicks(f, "123");
       Press(f, Qt::Key_Backspace);
     },
     "12"},
    {"Shift+Insert pastes without filtering", [](QWidget* f) { Press(f, Qt::Key_Insert, Qt::ShiftModifier); }, "-5"},
};

TEST_F(TypingTest, ScaleFieldsAcceptDigitsOnly) {
  // Setting the clipboard once is enough here, because none of these cases cuts or copies.
  QApplication::clipboard()->setText("-5");
  for (QLineEdit* field : {Named<QLineEdit>("Edit1"), Named<QLineEdit>("Edit2")}) {
    for (const TypingCase& c : kScaleFieldCases) {
      RetypeField(field, "");
      c.type(field);
      EXPECT_EQ(field->text(), c.expected) << field->objectName().toStdString() << ": " << c.what;
    }
  }
}

struct ExitCase {
  const char* typed;
  const char* afterLeaving;
};

// Only the exact texts "" and "0" are replaced. "00" stays although its value is zero, and "007"
// keeps its leading zeros, so the rule goes by the text and not by the number.
constexpr ExitCase kExitCases[] = {{"", "1"}, {"0", "1"}, {"00", "00"}, {"007", "007"}, {"25", "25"}};

TEST_F(TypingTest, LeavingAScaleFieldTurnsEmptyOrZeroIntoOne) {
  for (QLineEdit* field : {Named<QLineEdit>("Edit1"), Named<QLineEdit>("Edit2")}) {
    for (const ExitCase& c : kExitCases) {
      RetypeField(field, c.typed);
      // This shows that the field keeps "" or "0" while it is being edited; the replacement must
      // come from leaving it, not from typing.
      ASSERT_EQ(field->text(), c.typed);
      // The click moves the focus to the input list, and losing the focus is what makes the field
      // correct itself.
      QTest::mouseClick(Named<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
      EXPECT_EQ(field->text(), c.afterLeaving) << field->objectName().toStdString() << " with \"" << c.typed << '"';
    }
  }
}

}  // namespace
}  // namespace tarvenix::testing
