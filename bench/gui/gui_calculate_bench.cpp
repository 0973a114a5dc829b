// SPDX-License-Identifier: GPL-3.0-or-later
// Times the Calculate command of the main window with 100,000 input lines,
// from the command until every result line is in the results list and the
// list has been painted: plain numbers (goal <= 300 ms), then labelled lines
// in the modeller's notation with Modeller notation on, results in inches to
// the nearest 1/64 (goal <= 500 ms). Run offscreen: QT_QPA_PLATFORM=offscreen.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/units.h"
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

// A cutting list: feet and inches with fractions, metres, inch fractions,
// each with a label.
QString ModellerText() {
  QStringList lines;
  lines.reserve(kInputLines);
  for (int i = 0; i < kInputLines; ++i) {
    switch (i % 3) {
      case 0:
        lines << QStringLiteral("Frame %1: %2' %3-1/2\"").arg(i).arg(i % 90).arg(i % 12);
        break;
      case 1:
        lines << QStringLiteral("Plate %1: %2 m").arg(i).arg(i * 0.37, 0, 'f', 2);
        break;
      default:
        lines << QStringLiteral("Rib %1: %2/64\"").arg(i).arg(i % 63 + 1);
    }
  }
  return lines.join(u'\n');
}

template <class Component>
Component& Named(const QObject& window, const char* name) {
  return *tarvenix::FindComponentAs<Component>(window, name);
}

// The median of kRepetitions runs of `input` until painted, in ms.
double TimeRuns(tarvenix::MainWindow& form, const QString& input) {
  auto& inputList = Named<QPlainTextEdit>(form, "Memo1");
  auto& resultsList = Named<QPlainTextEdit>(form, "Memo2");
  auto& denominator = Named<QLineEdit>(form, "Edit2");
  auto& calculateItem = Named<QAction>(form, "Przelicz1");
  std::vector<double> runs;
  for (int i = 0; i < kRepetitions; ++i) {
    form.clearAll();
    inputList.setPlainText(input);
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
  return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvenix::MainWindow form;
  form.show();
  QApplication::processEvents();
  std::printf("plain numbers\n");
  const double plain = TimeRuns(form, InputText());
  std::printf("median until painted: %.1f ms (goal <= 300 ms)\n", plain);
  std::printf("labelled lines in the modeller's notation, inches to 1/64\n");
  Named<QAction>(form, "ModellerNotation").setChecked(true);
  Named<QAction>(form, "InchFraction64").setChecked(true);
  Named<QComboBox>(form, "ComboBox2").setCurrentIndex(*tarvenix::UnitByName("in"));
  const double modeller = TimeRuns(form, ModellerText());
  std::printf("median until painted: %.1f ms (goal <= 500 ms)\n", modeller);
  return 0;
}
