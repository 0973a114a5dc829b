// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buffered writing to a file descriptor, with the first write error kept.

#include <optional>
#include <string>
#include <string_view>

namespace tarvenix::cli {

class OutputBuffer {
 public:
  explicit OutputBuffer(int fd);

  // The text waiting to be written; append whole lines to it.
  std::string& Text() { return text_; }

  // Writes the buffer out once it holds a large block.
  void FlushIfFull() {
    if (text_.size() >= kFlushSize) Flush();
  }
  void Flush();

  // Adds `data`; a large piece goes out straight after what waits before it.
  void Append(std::string_view data);

  const std::optional<std::string>& Error() const { return error_; }

 private:
  void WriteAll(std::string_view data);

  static constexpr std::size_t kFlushSize = std::size_t{1} << 18;
  int fd_;
  std::string text_;
  std::optional<std::string> error_;
};

}  // namespace tarvenix::cli
