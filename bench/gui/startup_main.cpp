// SPDX-License-Identifier: GPL-3.0-or-later
// The window program as it starts up, timed: prints when its main window was
// shown and its resident memory at that moment, then quits.
// Used by bench/gui_startup.sh.

#include <QApplication>

#include "startup_probe.h"
#include "ui/window/program_windows.h"

int main(int argc, char* argv[]) {
  tarvenix::StartupProbe probe;
  QApplication application(argc, argv);
  tarvenix::PrepareApplication();
  tarvenix::ProgramWindows windows;
  probe.watch(windows.mainWindow());
  windows.mainWindow().show();
  return QApplication::exec();
}
