// SPDX-License-Identifier: GPL-3.0-or-later
// tarvenix: the length calculator for scale modellers, as a desktop window.

#include <QApplication>

#include "ui/window/program_windows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tarvenix::PrepareApplication();
  tarvenix::ProgramWindows windows;
  windows.mainWindow().show();
  return QApplication::exec();
}
