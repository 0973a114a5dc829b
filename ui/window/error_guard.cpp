// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/error_guard.h"

#include <QApplication>
#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <new>

#include "core/error.h"
#include "ui/window/application_title.h"

namespace tarvenix {

namespace {

// Running out of memory is told in the system's words, not the library's
// name for the exception.
std::string ErrorText(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return std::strerror(ENOMEM);
  return error.what();
}

}  // namespace

void ShowErrorBox(const std::exception& error) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                  QString::fromStdString(ErrorBoxText(ErrorText(error))), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace tarvenix
