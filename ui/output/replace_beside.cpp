// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/replace_beside.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "ui/output/descriptor_io.h"

namespace tarvenix {

namespace {

// Short enough to fit beside a name of the longest length a folder allows.
constexpr char kTemporaryPrefix[] = ".tarvenix-";
constexpr int kTemporaryLetters = 6;
constexpr int kTemporaryTries = 100;
constexpr mode_t kNewFileMode = 0666;  // less the user's umask, as for any new file

QByteArray TemporaryName(const QByteArray& folder) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray name = folder + '/' + kTemporaryPrefix;
  for (int i = 0; i < kTemporaryLetters; ++i) {
    name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) - 1)];
  }
  return name;
}

// A new file under a free temporary name in `folder`, or -1 with errno set.
int CreateTemporary(const QByteArray& folder, QByteArray& name) {
  for (int i = 0; i < kTemporaryTries; ++i) {
    name = TemporaryName(folder);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kNewFileMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the temporary file unless it took the old file's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(QByteArray name) : name_(std::move(name)) {}
  ~TemporaryFile() {
    if (!name_.isEmpty()) ::unlink(name_.constData());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const QByteArray& name() const { return name_; }
  void keep() { name_.clear(); }

 private:
  QByteArray name_;
};

// Owner and group first: changing them may clear the set-id bits of the mode.
bool TakeIdentity(int fd, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  const bool sameOwners = made.st_uid == old.st_uid && made.st_gid == old.st_gid;
  if (!sameOwners && ::fchown(fd, old.st_uid, old.st_gid) != 0) return false;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The rename is kept over a crash once the folder is on disk too.
void SyncFolder(const QByteArray& folder) {
  const FileDescriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
}

BesideWrite Failed(BesideWrite::Outcome outcome, int error) { return {outcome, error}; }

}  // namespace

BesideWrite WriteBeside(const QString& fileName, const QByteArray& bytes, const struct stat* old) {
  const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
  QByteArray name;
  FileDescriptor file(CreateTemporary(folder, name));
  if (file.get() < 0) return Failed(BesideWrite::kCannotCreate, errno);
  TemporaryFile temporary(name);
  if (old != nullptr && !TakeIdentity(file.get(), *old)) return Failed(BesideWrite::kCannotCreate, errno);
  if (!WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.close()) {
    return Failed(BesideWrite::kWriteFailed, errno);
  }
  if (::rename(temporary.name().constData(), QFile::encodeName(fileName).constData()) != 0) {
    return Failed(BesideWrite::kCannotCreate, errno);
  }
  temporary.keep();
  SyncFolder(folder);
  return {};
}

}  // namespace tarvenix
