// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing whole byte runs through a POSIX file descriptor, with
// the system's error number kept in errno when it cannot be done.

#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayView>

namespace tarvenix {

// Writes all of `bytes` at the current position; false with errno set when
// it cannot.
bool WriteAll(int fd, QByteArrayView bytes);

// Writes all of `bytes` at `offset`; false with errno set when it cannot.
bool WriteAt(int fd, QByteArrayView bytes, off_t offset);

// Reads the file's first `size` bytes (fewer when it shrank meanwhile) into
// `contents`; false with errno set when it cannot, ENOMEM when there is no
// memory for them.
bool ReadWhole(int fd, off_t size, QByteArray& contents);

// Owns a descriptor and closes it at the end.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now: a file system may report a failed write only here.
  bool close();

 private:
  int fd_;
};

}  // namespace tarvenix
