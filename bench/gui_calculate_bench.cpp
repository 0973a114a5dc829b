// Times the Calculate command of the main window with 100,000 input lines,
// from the command until every result line is in the results list and the
// list has been painted. Run offscreen: QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/main_window.h"

namespace {

constexpr int kInputLines = 100000;
constexpr int kRepetitions = 5;

QString InputText() {
  QStringList lines;
  lines.reserve(kInputLines);
  for (int i = 0; i < kInputLines; ++i) lines << QString::number(i * 0.37, 'f', 2);
  return lines.join(u'\n');
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvenix::TForm1 form;
  form.show();
  QApplication::processEvents();
  form.Memo1->setPlainText(InputText());
  form.Edit2->setText(QStringLiteral("50"));

  std::vector<double> runs;
  for (int i = 0; i < kRepetitions; ++i) {
    form.ToolButton3Click();
    form.Memo1->setPlainText(InputText());
    form.Edit2->setText(QStringLiteral("50"));
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    form.Przelicz1->trigger();
    // A run that takes long goes on from the event loop; the commands are
    // available again when it has ended.
    while (!form.Przelicz1->isEnabled()) QApplication::processEvents(QEventLoop::AllEvents, 50);
    const double calculated = clock.nsecsElapsed() / 1e6;
    form.Memo2->repaint();
    QApplication::processEvents();
    const double painted = clock.nsecsElapsed() / 1e6;
    const int blocks = form.Memo2->document()->blockCount();
    std::printf("run %d: %d result lines, in the list after %.1f ms, painted after %.1f ms\n", i + 1, blocks - 1,
                calculated, painted);
    runs.push_back(painted);
  }
  std::sort(runs.begin(), runs.end());
  std::printf("median until painted: %.1f ms (goal <= 300 ms)\n", runs[runs.size() / 2]);
  return 0;
}
