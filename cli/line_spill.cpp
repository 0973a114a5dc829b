// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_spill.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tarvenix::cli {

namespace {

// Keeps one long text as head_ followed by a temporary file. Append fills head_ up to inMemory_
// bytes and opens the file only for what is left over; ForEachPiece hands both parts back in that
// order.
constexpr std::size_t kPiece = std::size_t{1} << 16;

[[noreturn]] void Fail(const char* what) {
  throw SpillError(std::string("cannot keep a long line in a temporary file: ") + what + ": " + std::strerror(errno));
}

int OpenTemporaryFile() {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  // O_TMPFILE makes a file without a name in the folder, so closing the descriptor is all the
  // cleanup it needs.
  const int fd = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) Fail(folder);
  return fd;
}

}  // namespace

LineSpill::~LineSpill() {
  if (fd_ >= 0) ::close(fd_);
}

void LineSpill::Append(std::string_view piece) {
  // With inMemory_ 10 and 8 bytes held, a piece of 5 puts 2 in memory and 3 in the file.
  const std::size_t room = inMemory_ > head_.size() ? inMemory_ - head_.size() : 0;
  head_.append(piece.substr(0, room));
  piece.remove_prefix(std::min(room, piece.size()));
  if (piece.empty()) return;
  if (fd_ < 0) fd_ = OpenTemporaryFile();
  while (!piece.empty()) {
    const ssize_t wrote = ::write(fd_, piece.data(), piece.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      Fail("write");
    }
    piece.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

void LineSpill::ForEachPiece(const std::function<void(std::string_view)>& onPiece) const {
  onPiece(head_);
  if (fd_ < 0) return;
  const std::unique_ptr<char[]> piece(new char[kPiece]);
  for (off_t offset = 0;;) {
    // pread leaves the file position alone, so the text can be read repeatedly and a later Append
    // still writes at the end.
    const ssize_t got = ::pread(fd_, piece.get(), kPiece, offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("read");
    }
    if (got == 0) return;
    onPiece({piece.get(), static_cast<std::size_t>(got)});
    offset += got;
  }
}

}  // namespace tarvenix::cli
