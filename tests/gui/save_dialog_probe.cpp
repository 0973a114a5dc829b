// SPDX-License-Identifier: GPL-3.0-or-later
// A program of its own that drives the Save command's dialog, for the tests
// that need a process of its own: one whose environment (HOME and the XDG
// folders) is fresh, or one that may hang and is then ended from outside.
//
//   save_dialog_probe save NAME     types NAME into the dialog and saves a
//                                   two-line results list; exit 0 when the
//                                   file was written
//   save_dialog_probe browse FOLDER types FOLDER into the dialog, waits
//                                   until the dialog has listed it, then
//                                   cancels; exit 0 when it was listed
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "core/error.h"
#include "ui/output/save_results.h"
#include "widgets/save_dialog.h"

namespace {

// Answers the first save dialog that shows: types `text` into its file name
// field and presses Enter; in browse mode it then waits until the dialog's
// file list has loaded `text` and cancels.
class DialogDriver : public QObject {
 public:
  DialogDriver(QString text, bool browse) : text_(std::move(text)), browse_(browse) {
    connect(&poll_, &QTimer::timeout, this, &DialogDriver::Poll);
    poll_.start(10);
  }
  bool Listed() const { return listed_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll_.stop();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* model = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    if (name == nullptr || model == nullptr) {
      dialog->reject();
      return;
    }
    if (browse_) {
      const QString folder = QFileInfo(text_).absoluteFilePath();
      connect(model, &QFileSystemModel::directoryLoaded, dialog, [this, dialog, folder](const QString& loaded) {
        if (QFileInfo(loaded).absoluteFilePath() != folder) return;
        listed_ = true;
        dialog->reject();
      });
    }
    name->setText(text_);
    QTest::keyClick(name, Qt::Key_Return);
  }

  QString text_;
  bool browse_;
  QTimer poll_;
  bool listed_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 3 || (arguments[1] != "save" && arguments[1] != "browse")) {
    std::fprintf(stderr, "usage: save_dialog_probe save NAME | browse FOLDER\n");
    return 2;
  }
  const bool browse = arguments[1] == "browse";
  QWidget window;
  window.show();
  tarvenix::TSaveDialog dialog(&window);
  QPlainTextEdit results;
  results.setPlainText(QStringLiteral("***** Skala 1 / 50 *****\n5000 mm = 100.000 mm"));
  DialogDriver driver(arguments[2], browse);
  try {
    tarvenix::SaveResults(results, dialog);
  } catch (const tarvenix::Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  if (browse) return driver.Listed() ? 0 : 1;
  return !dialog.fileName().isEmpty() && QFileInfo::exists(dialog.fileName()) ? 0 : 1;
}
