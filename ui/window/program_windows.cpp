// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/program_windows.h"

#include <QAccessible>
#include <QApplication>

#include "tarvenix_version.h"
#include "ui/window/application_title.h"
#include "widgets/application_style.h"

namespace tarvenix {

void PrepareApplication() {
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral(TARVENIX_APP_ID));
  UseApplicationStyle();
  // The screen-reader bridge starts on the first question asked of it; asked
  // now, it connects to the session bus while the process is still small.
  QAccessible::isActive();
}

ProgramWindows::ProgramWindows()
    : buildingFont_(std::in_place, ClassicSansFont(kWindowFontPixels)), aboutBox_(&mainWindow_) {
  mainWindow_.setBannerStore(&bannerStore_);
  mainWindow_.setAboutBox(&aboutBox_);
  buildingFont_.reset();
}

}  // namespace tarvenix
