// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/in_place_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "ui/output/descriptor_io.h"

namespace tarvenix {

namespace {

InPlaceWrite Failed(InPlaceWrite::Outcome outcome, int error) { return {outcome, error}; }

// Cuts the file back to `size`, as far as the system lets it.
void CutBack(int fd, qsizetype size) {
  const int error = errno;
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    // Nothing more to do: the error reported is the one that came first.
  }
  errno = error;
}

// Puts `old` back as the whole contents, as far as the system lets it.
void Restore(int fd, const QByteArray& old) {
  const int error = errno;
  WriteAt(fd, old, 0);
  CutBack(fd, old.size());
  ::fdatasync(fd);
  errno = error;
}

InPlaceWrite ReplaceRegularFile(int fd, const QByteArray& old, const QByteArray& bytes) {
  const qsizetype kept = std::min(old.size(), bytes.size());
  // The part beyond the old end first: when it does not fit (a full disk, a
  // file size limit), the old contents are still whole.
  if (bytes.size() > old.size()) {
    if (!WriteAt(fd, QByteArrayView(bytes).sliced(kept), static_cast<off_t>(old.size())) || ::fdatasync(fd) != 0) {
      const int error = errno;
      CutBack(fd, old.size());
      return Failed(InPlaceWrite::kWriteFailed, error);
    }
  }
  // Then the place the old contents took, which needs no more room.
  const bool written = WriteAt(fd, QByteArrayView(bytes).first(kept), 0) &&
                       (bytes.size() >= old.size() || ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0) &&
                       ::fdatasync(fd) == 0;
  if (!written) {
    const int error = errno;
    Restore(fd, old);
    return Failed(InPlaceWrite::kWriteFailed, error);
  }
  return {};
}

InPlaceWrite RewriteRegularFile(const QByteArray& name, const QByteArray& bytes) {
  FileDescriptor file(::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) return Failed(InPlaceWrite::kCannotOpen, errno);
  QByteArray old;
  if (!ReadWhole(file.get(), status.st_size, old)) return Failed(InPlaceWrite::kCannotOpen, errno);
  const InPlaceWrite replaced = ReplaceRegularFile(file.get(), old, bytes);
  if (replaced.outcome != InPlaceWrite::kWritten) return replaced;
  if (!file.close()) return Failed(InPlaceWrite::kWriteFailed, errno);
  return {};
}

// A pipe or a device: opened without waiting for a reader of a pipe (none is
// an error), then written with waiting, so the reader gets every byte.
InPlaceWrite WriteSpecialFile(FileDescriptor& file, const QByteArray& bytes) {
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Failed(InPlaceWrite::kCannotOpen, errno);
  }
  if (!WriteAll(file.get(), bytes) || !file.close()) return Failed(InPlaceWrite::kWriteFailed, errno);
  return {};
}

}  // namespace

InPlaceWrite WriteInPlace(const QString& fileName, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(fileName);
  FileDescriptor file(::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) return Failed(InPlaceWrite::kCannotOpen, errno);
  if (!S_ISREG(status.st_mode)) return WriteSpecialFile(file, bytes);
  // A regular file is read as well, to put its old contents back when needed.
  file.close();
  return RewriteRegularFile(name, bytes);
}

}  // namespace tarvenix
