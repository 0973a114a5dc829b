// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/write_signals.h"

namespace tarvenix {

namespace {

void Ignore(int signal, struct sigaction& old) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(signal, &ignore, &old);
}

}  // namespace

// An ignored signal is discarded, not kept pending, so putting the old
// disposition back afterwards delivers nothing late.
WriteSignalsIgnored::WriteSignalsIgnored() {
  Ignore(SIGXFSZ, oldFileSize_);
  Ignore(SIGPIPE, oldPipe_);
}

WriteSignalsIgnored::~WriteSignalsIgnored() {
  sigaction(SIGPIPE, &oldPipe_, nullptr);
  sigaction(SIGXFSZ, &oldFileSize_, nullptr);
}

}  // namespace tarvenix
