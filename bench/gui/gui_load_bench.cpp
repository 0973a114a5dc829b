// SPDX-License-Identifier: GPL-3.0-or-later
// The window under load: pastes N input lines into the input list with
// Shift+Insert, then runs Calculate, each timed until it has ended and the
// list has been painted; then the peak resident memory of the process.
// Usage: QT_QPA_PLATFORM=offscreen gui_load_bench [LINES] [--qt-paste]
// (--qt-paste times Qt's own paste of the text control instead, for
// comparison).

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/window/main_window.h"
#include "widgets/component_lookup.h"

namespace {

QString InputText(int lines) {
  QStringList text;
  text.reserve(lines);
  for (int i = 0; i < lines; ++i) text << QString::number(i * 0.37, 'f', 2);
  return text.join(u'\n');
}

// Lets the window handle events until the commands are available again.
template <class Component>
Component& Named(const QObject& window, const char* name) {
  return *tarvenix::FindComponentAs<Component>(window, name);
}

void WaitUntilIdle(tarvenix::MainWindow& form) {
  while (!Named<QAction>(form, "Przelicz1").isEnabled()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  QApplication::processEvents();
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const bool qtPaste = argc > 2 && std::strcmp(argv[2], "--qt-paste") == 0;
  tarvenix::MainWindow form;
  form.show();
  QApplication::processEvents();
  QApplication::clipboard()->setText(InputText(lines));
  Named<QPlainTextEdit>(form, "Memo1").setFocus();
  QApplication::processEvents();
  std::printf("%d lines, peak RSS before the paste %.0f MB\n", lines, PeakResidentMegabytes());

  QElapsedTimer clock;
  clock.start();
  if (qtPaste) {
    Named<QPlainTextEdit>(form, "Memo1").paste();
  } else {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::sendEvent(&Named<QPlainTextEdit>(form, "Memo1"), &press);
  }
  WaitUntilIdle(form);
  Named<QPlainTextEdit>(form, "Memo1").repaint();
  std::printf("paste: %.2f s until painted, %d lines in the input list\n", clock.nsecsElapsed() / 1e9,
              Named<QPlainTextEdit>(form, "Memo1").document()->blockCount());

  Named<QLineEdit>(form, "Edit2").setText(QStringLiteral("50"));
  clock.restart();
  Named<QAction>(form, "Przelicz1").trigger();
  const double inCommand = clock.nsecsElapsed() / 1e9;
  WaitUntilIdle(form);
  Named<QPlainTextEdit>(form, "Memo2").repaint();
  std::printf("calculate: command returned after %.2f s, all %d result lines painted after %.2f s\n", inCommand,
              Named<QPlainTextEdit>(form, "Memo2").document()->blockCount() - 1, clock.nsecsElapsed() / 1e9);
  std::printf("peak RSS: %.0f MB (goal for 1,000,000 lines: <= 1024 MB)\n", PeakResidentMegabytes());
  const bool complete = Named<QPlainTextEdit>(form, "Memo2").document()->blockCount() == lines + 1;
  std::printf("%s\n", complete ? "no line lost" : "LINES LOST");
  return complete ? 0 : 1;
}
