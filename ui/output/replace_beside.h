// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creating or replacing a file as a whole: the new contents go into a new
// file beside it, under a short temporary name, which then takes the file's
// place in one step. Readers see the old file or the new one, never a part;
// a write that fails leaves the old file untouched and no new file behind.

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace tarvenix {

struct BesideWrite {
  // kCannotCreate: the new file could not be made beside the old one, given
  // the old one's owner, group and mode, or put in its place; nothing changed.
  enum Outcome { kWritten, kCannotCreate, kWriteFailed };
  Outcome outcome = kWritten;
  int error = 0;  // the system's error number when not written
};

// Writes `bytes` as the file `fileName`. When `old` is given (the status of
// the file it replaces), the new file takes its owner, group and mode first,
// and is not put in place when it cannot have them.
BesideWrite WriteBeside(const QString& fileName, const QByteArray& bytes, const struct stat* old);

}  // namespace tarvenix
