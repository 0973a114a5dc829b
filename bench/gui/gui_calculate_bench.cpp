// SPDX-License-Identifier: GPL-3.0-or-later
// Times the Calculate command of the main window with 100,000 input lines,
// from the command until every result line is in the results list and the
// list has been painted. Run offscreen: QT_QPA_PLATFORM=offscreen.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/window/main_window.h"
#include "widgets/component_lookup.h"

namespace {

constexpr int kInputLines = 100000;
constexpr int kRepetitions = 5;

QString InputText() {
  QStringList lines;
  lines.reserve(kInputLines);
  for (int i = 0; i < kInputLines; ++i) lines << QString::number(i * 0.37, 'f', 2);
  return lines.join(u'\n');
}

template <class Component>
Component& Named(const QObject& window, const char* name) {
  return *tarvenix::FindComponentAs<Component>(window, name);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvenix::MainWindow form;
  form.show();
  auto& inputList = Named<QPlainTextEdit>(form, "Memo1");
  auto& resultsList = Named<QPlainTextEdit>(form, "Memo2");
  auto& denominator = Named<QLineEdit>(form, "Edit2");
  auto& calculateItem = Named<QAction>(form, "Przelicz1");
  QApplication::processEvents();
  inputList.setPlainText(InputText());
  denominator.setText(QStringLiteral("50"));

  std::vector<double> runs;
  for (int i = 0; i < kRepetitions; ++i) {
    form.clearAll();
    inputList.setPlainText(InputText());
    denominator.setText(QStringLiteral("50"));
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    calculateItem.trigger();
    // A run that takes long goes on from the event loop; the commands are
    // available again when it has ended.
    while (!calculateItem.isEnabled()) QApplication::processEvents(QEventLoop::AllEvents, 50);
    const double calculated = clock.nsecsElapsed() / 1e6;
    resultsList.repaint();
    QApplication::processEvents();
    const double painted = clock.nsecsElapsed() / 1e6;
    const int blocks = resultsList.document()->blockCount();
    std::printf("run %d: %d result lines, in the list after %.1f ms, painted after %.1f ms\n", i + 1, blocks - 1,
                calculated, painted);
    runs.push_back(painted);
  }
  std::sort(runs.begin(), runs.end());
  std::printf("median until painted: %.1f ms (goal <= 300 ms)\n", runs[runs.size() / 2]);
  return 0;
}
