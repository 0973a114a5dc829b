// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvenix::cli {

OutputBuffer::OutputBuffer(int fd) : fd_(fd) { text_.reserve(4 * kFlushSize); }

// The text is cleared even when the write failed, so the buffer cannot grow after an error; the
// failure itself stays readable in Error().
void OutputBuffer::Flush() {
  WriteAll(text_);
  text_.clear();
}

void OutputBuffer::Append(std::string_view data) {
  if (text_.size() + data.size() < kFlushSize) {
    text_.append(data);
    return;
  }
  Flush();
  WriteAll(data);
}

void OutputBuffer::WriteAll(std::string_view data) {
  // write() may take only part of the data, hence the loop; once an error is kept, later calls
  // write nothing.
  while (!data.empty() && !error_) {
    const ssize_t wrote = ::write(fd_, data.data(), data.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      error_ = std::string("write error: ") + std::strerror(errno);
      break;
    }
    data.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

}  // namespace tarvenix::cli
