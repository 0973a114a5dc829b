#pragma once
// Replacing a file's contents where no new file can be made beside it (a
// folder the user may not write in): the file is rewritten in place, in an
// order that keeps its old contents whenever the new ones cannot be written
// in full.

#include <QByteArray>
#include <QString>

namespace tarvenix {

struct InPlaceWrite {
  enum Outcome { kWritten, kCannotOpen, kWriteFailed };
  Outcome outcome = kWritten;
  int error = 0;  // the system's error number when not written
};

// Opens the existing `fileName` for reading and writing and replaces its
// contents with `bytes`. The new contents beyond the old end are written
// first and the old part is overwritten only once they are in; a write that
// fails puts the old contents back. A file that is not a regular file
// (a device, a pipe) has no contents to keep and gets `bytes` written.
InPlaceWrite WriteInPlace(const QString& fileName, const QByteArray& bytes);

}  // namespace tarvenix
