// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak the window's language: standard buttons, the file
// dialog's buttons and the question before a file is replaced. English at
// start-up and after switching back.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "lang/languages.h"
#include "lang/qt_dialog_texts.h"
#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

// Checks that the texts Qt itself supplies in dialogs change with the language picked in the
// window's menu. A row of expected texts names a menu item and what the buttons and the replace
// question must read once it is chosen. The looping tests choose the item first and then build new
// dialogs to read. The fixture skips the tests where Qt's German or Polish catalogue is not
// installed.
struct DialogTexts {
  const char* item;
  LanguageIndex language;
  const char* save;
  const char* cancel;
  const char* yes;
  const char* replaceQuestion;  // a part of the question before replacing a file
};

// English stands last, so its row is reached from German and checks the way back, which the
// start-up test cannot.
const DialogTexts kRows[] = {
    {"Polski1", kPolish, "Zachowaj", "Anuluj", "Tak", "już istnieje"},
    {"Deutsch1", kGerman, "Speichern", "Abbrechen", "Ja", "existiert bereits"},
    {"English1", kEnglish, "Save", "Cancel", "Yes", "already exists"},
};

// Drops the mnemonic mark, so "&Save" compares equal to "Save". A missing button gives an empty
// string, which fails the comparison instead of crashing.
QString Shown(const QAbstractButton* button) { return button != nullptr ? button->text().remove(u'&') : QString(); }

class QtDialogTextsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // English needs no catalogue here: Qt's source texts are English already.
    for (LanguageIndex language : {kGerman, kPolish}) {
      const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/" + QtCatalogue(language) + ".qm";
      if (!QFile::exists(path)) GTEST_SKIP() << "Qt's translations are not installed: " << path.toStdString();
    }
    MainWindowTest::SetUp();
  }
};

TEST_F(QtDialogTextsTest, EnglishAtStartUp) {
  QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(Shown(buttons.button(QDialogButtonBox::Save)), "Save");
  EXPECT_EQ(Shown(buttons.button(QDialogButtonBox::Cancel)), "Cancel");
}

TEST_F(QtDialogTextsTest, ButtonsFollowTheLanguage) {
  for (const DialogTexts& row : kRows) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(row.item));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(Shown(buttons.button(QDialogButtonBox::Save)), row.save);
    EXPECT_EQ(Shown(buttons.button(QDialogButtonBox::Cancel)), row.cancel);
    QMessageBox box(QMessageBox::Question, "Tarvenix", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Shown(box.button(QMessageBox::Yes)), row.yes);
    QFileDialog dialog(form.get());
    // Only Qt's own dialog is built from widgets, so only there can findChild reach the button
    // box.
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* dialogButtons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(dialogButtons, nullptr);
    QStringList shown;
    for (QAbstractButton* button : dialogButtons->buttons()) shown << Shown(button);
    EXPECT_TRUE(shown.contains(row.save)) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains(row.cancel)) << shown.join(", ").toStdString();
  }
}

// Saving over an existing file: the question comes in the window's language.
TEST_F(QtDialogTextsTest, ReplaceQuestionFollowsTheLanguage) {
  const ScratchConfigFolder config;
  QTemporaryDir folder;
  const QString existing = folder.filePath("results.txt");
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const DialogTexts& row : kRows) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(row.item));
    QString question;
    QTimer poll;
    poll.setInterval(10);
    // exec() blocks below, so this timer drives the dialog. An empty question means accept has yet
    // to bring up the box; once its text is stored, the next tick that finds the file dialog
    // rejects it, which ends exec().
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr && box->isVisible()) {
        question = box->text();
        box->done(QMessageBox::No);
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && dialog->isVisible()) {
        if (question.isEmpty()) {
          // Posted rather than called here: accept runs the question's own event loop, and the
          // timer would not fire again while its slot was still running. Calling it by name is
          // needed because QFileDialog::accept is protected.
          QTimer::singleShot(0, dialog, [dialog] { QMetaObject::invokeMethod(dialog, "accept"); });
        } else {
          dialog->reject();
        }
      }
    });
    poll.start();
    QFileDialog dialog(form.get(), QString(), folder.path());
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(existing);
    dialog.exec();
    EXPECT_TRUE(question.contains(row.replaceQuestion)) << question.toStdString();
  }
}

}  // namespace
}  // namespace tarvenix::testing
