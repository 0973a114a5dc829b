/*
 * Reports a caught exception to the user in a critical message box over the active window,
 * returning only once it is closed.
 */
#include "ui/error_guard.h"

#include <QApplication>
#include <QMessageBox>

#include "core/error.h"
#include "ui/application_title.h"

namespace tarvenix {

void ShowErrorBox(const std::exception& error) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                  QString::fromStdString(ErrorBoxText(error.what())), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace tarvenix
