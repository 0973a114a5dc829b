// SPDX-License-Identifier: GPL-3.0-or-later
// One long line in the input list: pastes a line of N digits with
// Shift+Insert into the shown window and times it until the list has been
// painted, then types keys into the middle of that line, each timed until
// painted (median and slowest of 11). Lines longer than the input list takes
// are refused; their paste is timed the same way. Goal: every paste and every
// key within 100 ms.
// Usage: QT_QPA_PLATFORM=offscreen long_line_bench [N ...]
// (default: 1000 2500 5000 10000 20000 1000000)

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/window/main_window.h"
#include "widgets/component_lookup.h"

namespace {

template <class Component>
Component& Named(const QObject& window, const char* name) {
  return *tarvenix::FindComponentAs<Component>(window, name);
}

// Lets the window handle events until a stepped paste has ended, then paints
// the list at once.
double UntilPainted(tarvenix::MainWindow& form, QPlainTextEdit& list, const QElapsedTimer& clock) {
  while (!Named<QAction>(form, "Przelicz1").isEnabled()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  QApplication::processEvents();
  list.viewport()->repaint();
  return clock.nsecsElapsed() / 1e6;
}

void Send(QWidget& to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent event(type, key, modifiers, text);
  QApplication::sendEvent(&to, &event);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i) lengths.push_back(std::atoi(argv[i]));
  if (lengths.empty()) lengths = {1000, 2500, 5000, 10000, 20000, 1000000};
  tarvenix::MainWindow form;
  form.show();
  QApplication::processEvents();
  auto& list = Named<QPlainTextEdit>(form, "Memo1");
  list.setFocus();
  constexpr int kKeys = 11;
  double slowest = 0;
  std::printf("%10s %10s %14s %14s %14s  %s\n", "digits", "pasted", "paste ms", "key median ms", "key max ms",
              "status bar");
  for (const int length : lengths) {
    list.clear();
    QApplication::clipboard()->setText(QString(length, u'5'));
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    Send(list, QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    const double paste = UntilPainted(form, list, clock);
    const int pasted = list.document()->firstBlock().length() - 1;
    std::vector<double> keys;
    if (pasted > 0) {
      QTextCursor middle = list.textCursor();
      middle.setPosition(pasted / 2);
      list.setTextCursor(middle);
      for (int k = 0; k < kKeys; ++k) {
        clock.restart();
        Send(list, QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        Send(list, QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        keys.push_back(UntilPainted(form, list, clock));
      }
      std::sort(keys.begin(), keys.end());
    }
    const double median = keys.empty() ? 0 : keys[keys.size() / 2];
    const double most = keys.empty() ? 0 : keys.back();
    slowest = std::max({slowest, paste, most});
    std::printf("%10d %10d %14.1f %14.1f %14.1f  %s\n", length, pasted, paste, median, most,
                qPrintable(Named<QStatusBar>(form, "StatusBar1").currentMessage()));
    std::fflush(stdout);
  }
  std::printf("slowest paste or key: %.1f ms (goal: <= 100 ms)\n", slowest);
  return slowest <= 100 ? 0 : 1;
}
