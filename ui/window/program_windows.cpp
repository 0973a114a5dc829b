// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/program_windows.h"

#include <QApplication>

#include "tarvenix_version.h"
#include "ui/window/application_title.h"

namespace tarvenix {

void NameApplication() {
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral(TARVENIX_APP_ID));
}

ProgramWindows::ProgramWindows() : aboutBox_(&mainWindow_) {
  mainWindow_.setBannerStore(&bannerStore_);
  mainWindow_.setAboutBox(&aboutBox_);
}

}  // namespace tarvenix
