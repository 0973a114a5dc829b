// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file's contents in the file itself, keeping everything else it
// has: its inode, and with it its hard links, owner, group and mode. The
// file is rewritten in an order that keeps its old contents whenever the
// new ones cannot be written in full.

#include <QByteArray>
#include <QString>

namespace tarvenix {

struct InPlaceWrite {
  enum Outcome { kWritten, kCannotOpen, kWriteFailed };
  Outcome outcome = kWritten;
  int error = 0;  // the system's error number when not written
};

// Opens the existing `fileName` and replaces its contents with `bytes`. In a
// regular file the new contents beyond the old end are written first and
// the old part is overwritten only once they are in; a write that fails
// puts the old contents back and cuts the file back to its old length. A
// file that is not a regular file (a pipe, a device) has no contents to
// keep and gets `bytes` written; a pipe must have a reader, and writing
// waits for it to take the bytes.
InPlaceWrite WriteInPlace(const QString& fileName, const QByteArray& bytes);

}  // namespace tarvenix
