// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file must not end the program: a file larger than the user's
// file-size limit raises SIGXFSZ, and a pipe whose reader went away raises
// SIGPIPE, and either one kills the process by default. While a
// WriteSignalsIgnored lives both are ignored, so that the write fails with
// EFBIG or EPIPE instead and the error can be shown.

#include <csignal>

namespace tarvenix {

class WriteSignalsIgnored {
 public:
  WriteSignalsIgnored();
  ~WriteSignalsIgnored();
  WriteSignalsIgnored(const WriteSignalsIgnored&) = delete;
  WriteSignalsIgnored& operator=(const WriteSignalsIgnored&) = delete;

 private:
  struct sigaction oldFileSize_ {};
  struct sigaction oldPipe_ {};
};

}  // namespace tarvenix
