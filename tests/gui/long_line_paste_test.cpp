// SPDX-License-Identifier: GPL-3.0-or-later
// A paste or drop that would leave a line in the input list longer than it
// can lay out quickly is refused whole, with a word in the status bar in the
// window's language; the list stays as it was. Shorter lines paste as usual.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "field_typing.h"
#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

// Brings text into the input list by key, by the paste slot and by a drop, and checks that one
// rule holds for all three: a resulting line of more than 10,000 characters refuses the whole
// text. A refusal shows as an unchanged list plus a status message, an accepted paste as the
// joined text and no message. A second test checks the message in each language.
class LongLinePasteTest : public MainWindowTest {
 protected:
  void TearDown() override {
    // The clipboard belongs to the application and outlives the window, so text left there would
    // reach later tests.
    QApplication::clipboard()->clear();
    MainWindowTest::TearDown();
  }
  QPlainTextEdit* InputList() const { return Named<QPlainTextEdit>("Memo1"); }
};

// The ways text comes into the input list.
struct PastePath {
  const char* what;
  std::function<void(QPlainTextEdit*, const QString&)> paste;
};

const PastePath kPastePaths[] = {
    {"Shift+Insert",
     [](QPlainTextEdit* list, const QString& text) {
       QApplication::clipboard()->setText(text);
       QTest::keyClick(list, Qt::Key_Insert, Qt::ShiftModifier);
       // Holds the comparison back until the list can be edited. A failed ASSERT leaves only this
       // lambda; the test itself goes on.
       ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isReadOnly(); }));
     }},
    {"the context menu's Paste",
     [](QPlainTextEdit* list, const QString& text) {
       QApplication::clipboard()->setText(text);
       list->paste();
     }},
    {"a drop",
     [](QPlainTextEdit* list, const QString& text) {
       // Both events only point to this data, which works because sendEvent returns after the
       // event is handled.
       QMimeData data;
       data.setText(text);
       // The caret stands at the end of the text, so the drop lands where the other two ways
       // insert.
       const QPoint at = list->cursorRect().center();
       QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(list->viewport(), &enter);
       QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(list->viewport(), &drop);
     }},
};

struct LineCase {
  const char* what;
  QString before;  // the list's text; the caret at its end
  QString pasted;
  bool refused;
};

// Must stay above kLineCases, which copies it while the file's globals are initialised in order.
const QString kDigits10000(10000, u'7');

// The limit counts the resulting line, not the pasted text: 10,000 digits alone pass, but after
// the "3" they make 10,001. The CR of a CR LF does not count, and 20,000 lines of four characters
// pass although they total far more than 10,000.
const LineCase kLineCases[] = {
    {"a line of a million digits", "12\n", QString(1000000, u'5'), true},
    {"10,000 digits on a line of their own", "12\n", kDigits10000, false},
    {"10,000 digits after a digit on the line", "12\n3", kDigits10000, true},
    {"a long line between short ones", "", "1\n" + kDigits10000 + "0\n2", true},
    {"a long line ended by CR LF", "", "1\r\n" + kDigits10000 + "\r\n2", false},
    {"many short lines", "", QString("12.5\n").repeated(20000), false},
};

TEST_F(LongLinePasteTest, RefusesWhatWouldLeaveALineTooLong) {
  for (const PastePath& path : kPastePaths) {
    for (const LineCase& c : kLineCases) {
      Retype(InputList(), "");
      InputList()->setPlainText(c.before);
      // setPlainText leaves the caret at the start; without this move the text would not join the
      // last line.
      InputList()->moveCursor(QTextCursor::End);
      // A message left by the previous refusal would otherwise count for this case.
      Named<QStatusBar>("StatusBar1")->clearMessage();
      path.paste(InputList(), c.pasted);
      QString expected = c.before + c.pasted;
      expected.replace("\r\n", "\n");  // one line break, as the list takes it
      // Unchanged must equal refused. This works because no case pastes an empty text.
      EXPECT_EQ(InputList()->toPlainText() == c.before, c.refused) << path.what << ": " << c.what;
      if (!c.refused) {
        // EXPECT_TRUE keeps the long texts out of a failure message, where EXPECT_EQ would print
        // both.
        EXPECT_TRUE(InputList()->toPlainText() == expected) << path.what << ": " << c.what;
      }
      EXPECT_EQ(StatusText().isEmpty(), !c.refused) << path.what << ": " << c.what;
    }
  }
}

TEST_F(LongLinePasteTest, SaysWhyInTheWindowsLanguage) {
  const struct {
    const char* item;
    QString text;
  } rows[] = {
      {"Deutsch1", "Nicht eingefügt: eine Zeile wäre länger als 10.000 Zeichen."},
      {"Polski1",
       "Nie wklejono: wiersz byłby dłuższy niż 10" + QLocale(QLocale::Polish).groupSeparator() + "000 znaków."},
      {"English1", "Not pasted: a line would be longer than 10,000 characters."},
  };
  for (const auto& row : rows) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(row.item));
    // Set after the switch, so "4" is what a refused paste must leave.
    Retype(InputList(), "4");
    QApplication::clipboard()->setText(QString(200000, u'9'));
    QTest::keyClick(InputList(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(StatusText(), row.text) << row.item;
    EXPECT_EQ(InputList()->toPlainText(), "4") << row.item;
  }
}

}  // namespace
}  // namespace tarvenix::testing
