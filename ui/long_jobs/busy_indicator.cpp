// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_jobs/busy_indicator.h"

namespace tarvenix {

namespace {

constexpr int kProgressWidth = 160;

}  // namespace

BusyIndicator::BusyIndicator(QStatusBar& bar, QList<QAction*> commands, QObject* parent)
    : QObject(parent), bar_(bar), commands_(std::move(commands)) {}

QProgressBar& BusyIndicator::progressBar() {
  if (progress_ == nullptr) {
    progress_ = new QProgressBar(&bar_);
    progress_->setRange(0, 100);
    progress_->setFixedWidth(kProgressWidth);
    progress_->setMaximumHeight(bar_.height());
    progress_->hide();
    bar_.addPermanentWidget(progress_);
  }
  return *progress_;
}

void BusyIndicator::setBusy(bool busy) {
  busyJobs_ += busy ? 1 : -1;
  const bool idle = busyJobs_ == 0;
  for (QAction* command : commands_) command->setEnabled(idle);
  progressBar().setValue(0);
  progressBar().setVisible(!idle);
}

void BusyIndicator::setProgress(int percent) { progressBar().setValue(percent); }

}  // namespace tarvenix
