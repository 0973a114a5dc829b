// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting when there is nothing to paste: every paste path of the lists and
// the scale fields does nothing and never hands the empty clipboard to the
// text control's paste code.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "field_typing.h"
#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

// Clipboard contents that offer no format at all, as the clipboard of a
// display that nobody owns. Records every attempt to read data from it.
class EmptyClipboardData : public QMimeData {
 public:
  explicit EmptyClipboardData(int* reads) : reads_(reads) {}
  QStringList formats() const override { return {}; }

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override {
    ++*reads_;
    return QMimeData::retrieveData(format, type);
  }

 private:
  int* reads_;
};

class PasteGuardTest : public MainWindowTest {
 protected:
  void TearDown() override {
    QApplication::clipboard()->clear();
    MainWindowTest::TearDown();
  }
  // Puts empty contents on the clipboard; `reads` counts what reaches them.
  void EmptyTheClipboard() { QApplication::clipboard()->setMimeData(new EmptyClipboardData(&reads)); }

  int reads = 0;
};

TEST_F(PasteGuardTest, ShiftInsertWithNothingToPasteDoesNothing) {
  QWidget* const fields[] = {Named<QPlainTextEdit>("Memo1"), Named<QLineEdit>("Edit1"), Named<QLineEdit>("Edit2")};
  for (QWidget* field : fields) {
    Retype(field, "12");
    const QString before = TextOf(field);
    EmptyTheClipboard();
    reads = 0;
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    const QString after = TextOf(field);
    EXPECT_EQ(after, before) << field->objectName().toStdString();
    EXPECT_EQ(reads, 0) << field->objectName().toStdString() << ": the empty clipboard reached the paste code";
  }
}

TEST_F(PasteGuardTest, NoClipboardContentsAtAllDoNothingEither) {
  QApplication::clipboard()->clear();
  Retype(Named<QPlainTextEdit>("Memo1"), "7");
  QTest::keyClick(Named<QPlainTextEdit>("Memo1"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "7");
}

// With something on the clipboard, pasting works as before.
TEST_F(PasteGuardTest, ShiftInsertWithTextStillPastes) {
  QApplication::clipboard()->setText("2,5\nx");
  Retype(Named<QPlainTextEdit>("Memo1"), "1");
  QTest::keyClick(Named<QPlainTextEdit>("Memo1"), Qt::Key_Return);
  QTest::keyClick(Named<QPlainTextEdit>("Memo1"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "1\n2,5\nx");
  Retype(Named<QLineEdit>("Edit2"), "");
  QApplication::clipboard()->setText("-5");
  QTest::keyClick(Named<QLineEdit>("Edit2"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "-5");
}

}  // namespace
}  // namespace tarvenix::testing
