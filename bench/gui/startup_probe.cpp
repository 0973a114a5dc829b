// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_probe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace tarvenix {

namespace {

// The VmRSS line of /proc/self/status, in kB.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}

// Processor time of all the process's threads since it started, loading the
// libraries included: unlike the time on the clock, it hardly depends on what
// else the machine runs.
double ProcessorMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

}  // namespace

StartupProbe::StartupProbe() { clock_.start(); }

void StartupProbe::watch(QWidget& window) { window.installEventFilter(this); }

bool StartupProbe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    watched->removeEventFilter(this);
    // Once the events queued by showing (layout, first paint) are handled.
    QTimer::singleShot(0, this, [this] {
      report();
      QCoreApplication::quit();
    });
  }
  return QObject::eventFilter(watched, event);
}

void StartupProbe::report() const {
  std::printf("shown_after_ms=%.1f shown_at_epoch_ms=%lld rss_kb=%ld cpu_ms=%.1f\n", clock_.nsecsElapsed() / 1e6,
              static_cast<long long>(QDateTime::currentMSecsSinceEpoch()), ResidentKilobytes(),
              ProcessorMilliseconds());
  std::fflush(stdout);
}

}  // namespace tarvenix
