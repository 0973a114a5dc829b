// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/descriptor_io.h"

#include <unistd.h>

#include <cerrno>
#include <new>

namespace tarvenix {

namespace {

// One step of a write loop: how many bytes went out, or -1 with errno set.
// A write that takes nothing is an I/O error, not a reason to spin.
template <class Write>
bool WriteLoop(QByteArrayView bytes, Write write) {
  while (!bytes.isEmpty()) {
    const ssize_t written = write(bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.sliced(written);
  }
  return true;
}

}  // namespace

bool WriteAll(int fd, QByteArrayView bytes) {
  return WriteLoop(bytes,
                   [fd](QByteArrayView rest) { return ::write(fd, rest.data(), static_cast<size_t>(rest.size())); });
}

bool WriteAt(int fd, QByteArrayView bytes, off_t offset) {
  return WriteLoop(bytes, [fd, &offset](QByteArrayView rest) {
    const ssize_t written = ::pwrite(fd, rest.data(), static_cast<size_t>(rest.size()), offset);
    if (written > 0) offset += written;
    return written;
  });
}

bool ReadWhole(int fd, off_t size, QByteArray& contents) {
  try {
    contents.resize(static_cast<qsizetype>(size));
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
    return false;
  }
  qsizetype done = 0;
  while (done < contents.size()) {
    const ssize_t got = ::pread(fd, contents.data() + done, static_cast<size_t>(contents.size() - done), done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;  // the file shrank meanwhile
    done += got;
  }
  contents.truncate(done);
  return true;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::close() {
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0 || errno == EINTR;
}

}  // namespace tarvenix
