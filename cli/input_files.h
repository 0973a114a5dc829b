// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input sources of one run: all checked before anything is written, each
// opened only when its turn comes, and read in blocks of whole lines.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvenix::cli {

// A source that cannot be opened or read; the text names it and the reason.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputFiles {
 public:
  // "-" or no names at all: standard input.
  explicit InputFiles(const std::vector<std::string>& names);

  // The message of the first source that cannot be read.
  std::optional<std::string> Check() const;

  std::size_t Count() const { return names_.size(); }
  // As the source is named in reports on its lines: "-" for standard input.
  const std::string& LineReportName(std::size_t i) const { return names_[i]; }
  // As it is named in error messages.
  std::string Name(std::size_t i) const;

  // An open source, closed when it goes.
  class Open {
   public:
    Open(const InputFiles& files, std::size_t i);  // throws InputError
    ~Open();
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    int Descriptor() const { return fd_; }

   private:
    int fd_;
    bool owned_;
  };

 private:
  std::vector<std::string> names_;
};

// One source cut into blocks that end after a line break, so that every block
// holds whole lines. A line does not end before its break is complete: a CR at
// the end of what has been read waits for a possible LF. A byte order mark at
// the start of the source is dropped.
class LineBlockReader {
 public:
  LineBlockReader(int fd, std::string name, std::size_t blockSize);

  enum class Next { kBlock, kLongLine, kEnd };
  // kBlock: `block` holds the next whole lines with their breaks (the last
  // line of the source may have none). kLongLine: the next line does not fit
  // in a block; take it with ReadLongLine. Throws InputError.
  Next Read(std::string& block);

  // Hands the long line's text to `onPiece` piece by piece, and consumes its
  // line break. Throws InputError.
  void ReadLongLine(const std::function<void(std::string_view)>& onPiece);

 private:
  void Fill();
  std::size_t CompleteLinesEnd() const;
  void Consume(std::size_t count);

  int fd_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t length_ = 0;
  bool ended_ = false;
  bool startChecked_ = false;
  bool skipLineFeed_ = false;  // the last line ended in a CR at the end of what was read
};

}  // namespace tarvenix::cli
