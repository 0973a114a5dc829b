// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up: the smallest Qt window of the same kind (a
// QMainWindow holding a QPlainTextEdit), timed by the same probe as the
// program. Used by bench/gui_startup_compare.sh.

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "startup_probe.h"

int main(int argc, char* argv[]) {
  tarvenix::StartupProbe probe;
  QApplication application(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QPlainTextEdit(&window));
  probe.watch(window);
  window.show();
  return QApplication::exec();
}
