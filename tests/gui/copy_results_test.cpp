// SPDX-License-Identifier: GPL-3.0-or-later
// Copy results (Ctrl+Shift+C) and Close (Ctrl+Q) from any field.

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "lang/copied_lines_text.h"
#include "lang/languages.h"
#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

// Has the same five focusable fields as the shortcut tests, but Press takes the key and its
// modifiers separately.
class CopyResultsTest : public MainWindowTest {
 protected:
  QList<QWidget*> Fields() const {
    return {Named<QPlainTextEdit>("Memo1"), Named<QLineEdit>("Edit1"), Named<QLineEdit>("Edit2"),
            Named<QComboBox>("ComboBox1"), Named<QComboBox>("ComboBox2")};
  }

  // Activates the window first, since setFocus takes effect only in an active window. When an
  // ASSERT fails the key is not sent, and the test that called goes on.
  void Press(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
    QTest::keyClick(field, key, modifiers);
  }
};

TEST_F(CopyResultsTest, CopiesTheWholeResultsListFromEveryField) {
  Named<QPlainTextEdit>("Memo1")->setPlainText("5000\n12.5");
  Named<QLineEdit>("Edit2")->setText("50");
  Named<QAction>("Przelicz1")->trigger();
  // A line wider than the list, which the list shows wrapped, is copied whole.
  const QString wide = "1 mm = " + QString(300, u'7') + ".000 mm";
  Named<QPlainTextEdit>("Memo2")->appendPlainText(wide);
  // The copied text ends with a newline after its last line, which toPlainText of the list would
  // not have.
  const QString expected = "***** Skala 1 / 50 *****\n5000 mm = 100.000 mm\n12.5 mm = 0.250 mm\n" + wide + "\n";
  for (QWidget* field : Fields()) {
    // Overwrites the copy made from the field before; otherwise that one would satisfy the check
    // even if this key did nothing.
    QGuiApplication::clipboard()->setText("before");
    Press(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << field->objectName().toStdString();
    // The header, two results and the wide line make four: a wrapped line counts once, however
    // many rows it takes on screen.
    EXPECT_EQ(StatusText(), "4 lines copied");
  }
  // The key typed nothing.
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "5000\n12.5");
  EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "1");
}

// With an empty list the status bar still reports 0 lines, but the clipboard keeps what it held.
TEST_F(CopyResultsTest, SaysHowManyLinesInTheWindowsLanguageAndCopiesNothingFromAnEmptyList) {
  form->selectLanguage(kPolish);
  Named<QPlainTextEdit>("Memo2")->setPlainText("a\nb");
  Press(Named<QPlainTextEdit>("Memo1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(StatusText(), "Skopiowano 2 wiersze");
  Named<QPlainTextEdit>("Memo2")->clear();
  QGuiApplication::clipboard()->setText("kept");
  Press(Named<QPlainTextEdit>("Memo1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(StatusText(), "Skopiowano 0 wierszy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  // A switch of language leaves no note in the language left (a banner's
  // link under the pointer may show its own).
  form->selectLanguage(kGerman);
  EXPECT_FALSE(StatusText().contains(QStringLiteral("Skopiowano"))) << StatusText().toStdString();
}

// Needs no window, as the text depends only on the language and the number.
TEST(CopiedLinesText, TakesThePluralFormOfTheNumber) {
  struct Case {
    LanguageIndex language;
    qsizetype count;
    const char* text;
  };
  // German and English use the singular for 1 alone, so 0 and 21 are plural. Polish has three
  // forms: 1 takes "wiersz", numbers ending in 2 to 4 take "wiersze" (4, 22) except those ending
  // in 12 to 14, and the others take "wierszy" (0, 5, 12, 14, 111).
  const Case cases[] = {
      {kGerman, 1, "1 Zeile kopiert"},          {kGerman, 0, "0 Zeilen kopiert"},
      {kGerman, 3, "3 Zeilen kopiert"},         {kEnglish, 1, "1 line copied"},
      {kEnglish, 2, "2 lines copied"},          {kEnglish, 21, "21 lines copied"},
      {kPolish, 1, "Skopiowano 1 wiersz"},      {kPolish, 4, "Skopiowano 4 wiersze"},
      {kPolish, 5, "Skopiowano 5 wierszy"},     {kPolish, 12, "Skopiowano 12 wierszy"},
      {kPolish, 14, "Skopiowano 14 wierszy"},   {kPolish, 22, "Skopiowano 22 wiersze"},
      {kPolish, 111, "Skopiowano 111 wierszy"}, {kPolish, 0, "Skopiowano 0 wierszy"},
  };
  for (const Case& c : cases) EXPECT_EQ(CopiedLinesText(c.language, c.count), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(CopyResultsTest, TheResultsListKeepsCopyAndSelectAllInItsContextMenu) {
  // Qt hands the new menu over to the caller, so the unique_ptr deletes it.
  std::unique_ptr<QMenu> menu(Named<QPlainTextEdit>("Memo2")->createStandardContextMenu());
  QStringList names;
  // The actions are looked up by object name, because their visible labels can change with the
  // language.
  for (QAction* action : menu->actions()) names << action->objectName();
  EXPECT_TRUE(names.contains("edit-copy")) << names.join(u' ').toStdString();
  EXPECT_TRUE(names.contains("select-all")) << names.join(u' ').toStdString();
}

TEST_F(CopyResultsTest, CtrlQClosesTheWindowFromEveryField) {
  for (QWidget* field : Fields()) {
    // The key closed the window in the round before, so it has to be shown again; closing hides
    // the form and does not destroy it.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Press(field, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible()) << field->objectName().toStdString();
  }
}

}  // namespace
}  // namespace tarvenix::testing
