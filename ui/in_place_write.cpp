#include "ui/in_place_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace tarvenix {

namespace {

// Writes all of `bytes` at `offset`; false with errno set when it cannot.
bool WriteAt(int fd, QByteArrayView bytes, off_t offset) {
  while (!bytes.isEmpty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), static_cast<size_t>(bytes.size()), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.sliced(written);
    offset += written;
  }
  return true;
}

bool WriteAll(int fd, QByteArrayView bytes) {
  while (!bytes.isEmpty()) {
    const ssize_t written = ::write(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.sliced(written);
  }
  return true;
}

bool ReadWhole(int fd, off_t size, QByteArray& contents) {
  contents.resize(static_cast<qsizetype>(size));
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

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now: a file system may report a failed write only here.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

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

}  // namespace

InPlaceWrite WriteInPlace(const QString& fileName, const QByteArray& bytes) {
  FileDescriptor file(::open(QFile::encodeName(fileName).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return Failed(InPlaceWrite::kCannotOpen, errno);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return Failed(InPlaceWrite::kCannotOpen, errno);
  if (!S_ISREG(status.st_mode)) {
    if (!WriteAll(file.get(), bytes)) return Failed(InPlaceWrite::kWriteFailed, errno);
  } else {
    QByteArray old;
    if (!ReadWhole(file.get(), status.st_size, old)) return Failed(InPlaceWrite::kCannotOpen, errno);
    const InPlaceWrite replaced = ReplaceRegularFile(file.get(), old, bytes);
    if (replaced.outcome != InPlaceWrite::kWritten) return replaced;
  }
  if (!file.close()) return Failed(InPlaceWrite::kWriteFailed, errno);
  return {};
}

}  // namespace tarvenix
