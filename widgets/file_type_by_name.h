// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons and type names of files for a file dialog, judged by the file's
// name alone. Qt's own provider reads a file whose name does not tell its
// type, and reading a special file (/proc/kmsg) can wait for ever.

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace tarvenix {

class FileTypeByName : public QFileIconProvider {
 public:
  FileTypeByName();
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  QMimeDatabase database_;
};

}  // namespace tarvenix
