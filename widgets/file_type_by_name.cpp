// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/file_type_by_name.h"

#include <QIcon>

namespace tarvenix {

// Folders keep the standard folder icon, without looking for a custom one
// inside them.
FileTypeByName::FileTypeByName() { setOptions(DontUseCustomDirectoryIcons); }

// Only regular files are read to find their type; everything else (folders,
// devices, pipes) is told by its kind.
QIcon FileTypeByName::icon(const QFileInfo& info) const {
  if (!info.isFile()) return QFileIconProvider::icon(info);
  const QMimeType kind = database_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  QIcon themed = QIcon::fromTheme(kind.iconName());
  if (themed.isNull()) themed = QIcon::fromTheme(kind.genericIconName());
  return themed.isNull() ? QFileIconProvider::icon(File) : themed;
}

QString FileTypeByName::type(const QFileInfo& info) const {
  if (!info.isFile()) return QFileIconProvider::type(info);
  const QMimeType kind = database_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  return kind.comment().isEmpty() ? kind.name() : kind.comment();
}

}  // namespace tarvenix
