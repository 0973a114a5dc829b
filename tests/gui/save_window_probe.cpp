// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows in a process of their own, for the test that saves
// under a file-size limit: the limit's signal has its default disposition
// here, as in the program, so a write past the limit would end this process.
//
//   save_window_probe NAME COUNT   puts COUNT result lines into the results
//                                  list, gives the Save command and types
//                                  NAME into its dialog (replacing a file
//                                  when asked); prints "box: TEXT" for an
//                                  error box and "results kept" when the
//                                  list is unchanged afterwards; exit 0
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "ui/window/program_windows.h"
#include "widgets/component_lookup.h"

namespace {

// Answers the save dialog with a name, a question about replacing a file
// with Yes, and records and closes the error box.
class Answerer : public QObject {
 public:
  explicit Answerer(QString name) : name_(std::move(name)) {
    connect(&poll_, &QTimer::timeout, this, &Answerer::Poll);
    poll_.start(10);
  }
  const QString& BoxText() const { return boxText_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      const bool error = box->icon() == QMessageBox::Critical;
      if (error) boxText_ = box->text();
      if (QAbstractButton* answer = box->button(error ? QMessageBox::Ok : QMessageBox::Yes)) {
        QTest::mouseClick(answer, Qt::LeftButton);
      }
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && dialog != answered_) {
      answered_ = dialog;
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name == nullptr) {
        dialog->reject();
        return;
      }
      name->setText(name_);
      QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    }
  }

  QString name_;
  QTimer poll_;
  QString boxText_;
  QFileDialog* answered_ = nullptr;
};

QString ResultLines(int count) {
  QStringList lines{QStringLiteral("***** Skala 1 / 50 *****")};
  for (int i = 1; i < count; ++i) lines << QStringLiteral("%1 mm = %2.000 mm").arg(i * 50).arg(i);
  return lines.join(u'\n');
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  bool counted = false;
  const int count = arguments.size() == 3 ? arguments[2].toInt(&counted) : 0;
  if (!counted || count < 1) {
    std::fprintf(stderr, "usage: save_window_probe NAME COUNT\n");
    return 2;
  }
  tarvenix::PrepareApplication();
  tarvenix::ProgramWindows windows;
  tarvenix::MainWindow& window = windows.mainWindow();
  window.show();
  auto* results = tarvenix::FindComponentAs<QPlainTextEdit>(window, "Memo2");
  results->setPlainText(ResultLines(count));
  const QString before = results->toPlainText();
  Answerer answerer(arguments[1]);
  tarvenix::FindComponentAs<QAction>(window, "ToolButton4")->trigger();
  if (!answerer.BoxText().isEmpty()) std::printf("box: %s\n", answerer.BoxText().toLocal8Bit().constData());
  if (results->toPlainText() == before) std::printf("results kept\n");
  return 0;
}
