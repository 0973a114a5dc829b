// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarvenix::cli {

namespace {

// Checks input sources, opens them one at a time and cuts their bytes into blocks of whole lines.
// Opening goes through InputFiles::Open, which throws InputError with the reason and closes only
// what it opened itself. LineBlockReader keeps unread bytes in the first length_ bytes of buffer_:
// Fill tops them up and Consume removes them from the front. After Read answers kLongLine the
// caller must call ReadLongLine, since the full buffer would bring the same answer again.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Describe(const std::string& name, int error) {
  return "cannot read \"" + name + "\": " + std::strerror(error);
}

bool IsStandardInput(const std::string& name) { return name == "-"; }

// A descriptor that is open and not a folder, else the reason.
int Unreadable(int fd) {
#if defined(__EMSCRIPTEN__)
  // Under Node.js standard input has no file status; it is never a folder.
  if (fd == STDIN_FILENO) return 0;
#endif
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? EISDIR : 0;
}

const char* FirstBreak(const char* from, const char* to) {
  return std::find_if(from, to, [](char c) { return c == '\n' || c == '\r'; });
}

}  // namespace

InputFiles::InputFiles(const std::vector<std::string>& names) : names_(names) {
  if (names_.empty()) names_.emplace_back("-");
}

std::string InputFiles::Name(std::size_t i) const { return IsStandardInput(names_[i]) ? "standard input" : names_[i]; }

// Regular files are opened and closed again; a pipe or device is only looked
// at, since opening it can wait for a writer or take its data.
std::optional<std::string> InputFiles::Check() const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    struct stat info {};
    // A failing stat leaves this false, so the Open below meets the error and words the message.
    const bool special = !IsStandardInput(names_[i]) && ::stat(names_[i].c_str(), &info) == 0 &&
                         !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
    if (special) {
      if (::access(names_[i].c_str(), R_OK) != 0) return Describe(names_[i], errno);
      continue;
    }
    try {
      const Open open(*this, i);
    } catch (const InputError& e) {
      return e.what();
    }
  }
  return std::nullopt;
}

InputFiles::Open::Open(const InputFiles& files, std::size_t i) : fd_(STDIN_FILENO), owned_(false) {
  const std::string& name = files.names_[i];
  if (!IsStandardInput(name)) {
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw InputError(Describe(name, errno));
    owned_ = true;
  }
  if (const int error = Unreadable(fd_)) {
    // The destructor does not run after a throw from the constructor, so the descriptor is closed
    // here.
    if (owned_) ::close(fd_);
    throw InputError(Describe(files.Name(i), error));
  }
}

InputFiles::Open::~Open() {
  if (owned_) ::close(fd_);
}

LineBlockReader::LineBlockReader(int fd, std::string name, std::size_t blockSize)
    : fd_(fd), name_(std::move(name)), buffer_(std::max<std::size_t>(blockSize, kByteOrderMark.size())) {}

// Reads until the buffer is full or the source ends.
void LineBlockReader::Fill() {
  // The size test also keeps read from being asked for 0 bytes, whose answer of 0 would pass for
  // the end of the source.
  while (length_ < buffer_.size() && !ended_) {
    char* const to = buffer_.data() + length_;
    const ssize_t got = ::read(fd_, to, buffer_.size() - length_);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw InputError(Describe(name_, errno));
    }
    if (got == 0) {
      ended_ = true;
      break;
    }
    std::size_t fresh = static_cast<std::size_t>(got);
    // The line before ended in a CR that was the last byte held; an LF arriving first now belongs
    // to that break and would otherwise count as an empty line.
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (*to == '\n') std::memmove(to, to + 1, --fresh);
    }
    length_ += fresh;
  }
  if (!startChecked_) {
    startChecked_ = true;
    // The constructor makes the buffer at least as long as the mark, so one full buffer settles
    // this. The second Fill replaces the dropped bytes and cannot come back here, as startChecked_
    // is set.
    if (std::string_view(buffer_.data(), length_).starts_with(kByteOrderMark)) {
      Consume(kByteOrderMark.size());
      Fill();
    }
  }
}

void LineBlockReader::Consume(std::size_t count) {
  std::memmove(buffer_.data(), buffer_.data() + count, length_ - count);
  length_ -= count;
}

// Just after the last line break that is surely complete, or 0.
std::size_t LineBlockReader::CompleteLinesEnd() const {
  for (std::size_t i = length_; i > 0; --i) {
    const char c = buffer_[i - 1];
    // With "a\nb\r" held, the CR is the last byte and may be half of a CR LF, so the answer is 2
    // and "b\r" waits for more input.
    if (c == '\n' || (c == '\r' && i < length_)) return i;
  }
  return 0;
}

LineBlockReader::Next LineBlockReader::Read(std::string& block) {
  Fill();
  if (length_ == 0) return Next::kEnd;
  const std::size_t end = ended_ ? length_ : CompleteLinesEnd();
  if (end == 0) return Next::kLongLine;
  block.assign(buffer_.data(), end);
  Consume(end);
  return Next::kBlock;
}

void LineBlockReader::ReadLongLine(const std::function<void(std::string_view)>& onPiece) {
  for (;;) {
    const char* const data = buffer_.data();
    const char* const lineBreak = FirstBreak(data, data + length_);
    const std::size_t textLength = static_cast<std::size_t>(lineBreak - data);
    if (textLength > 0) onPiece({data, textLength});
    if (textLength < length_) {
      std::size_t used = textLength + 1;
      if (*lineBreak == '\r') {
        if (used < length_) {
          if (data[used] == '\n') ++used;
        } else {
          skipLineFeed_ = true;
        }
      }
      Consume(used);
      return;
    }
    length_ = 0;
    if (ended_) return;
    Fill();
    // The line filled the buffer exactly and the source ended right after it, so there is no break
    // to consume.
    if (length_ == 0) return;
  }
}

}  // namespace tarvenix::cli
