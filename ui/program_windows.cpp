#include "ui/program_windows.h"

#include <QApplication>

#include "ui/application_title.h"

namespace tarvenix {

void NameApplication() {
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("tarvenix"));
}

ProgramWindows::ProgramWindows() : aboutBox_(&mainWindow_) {
  mainWindow_.setBannerStore(&bannerStore_);
  mainWindow_.setAboutBox(&aboutBox_);
}

}  // namespace tarvenix
