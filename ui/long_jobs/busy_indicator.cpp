// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_jobs/busy_indicator.h"

namespace tarvenix {

namespace {

constexpr int kProgressWidth = 160;

}  // namespace

BusyIndicator::BusyIndicator(QStatusBar& bar, QList<QAction*> commands, QObject* parent)
    : QObject(parent), progress_(new QProgressBar(&bar)), commands_(std::move(commands)) {
  progress_->setRange(0, 100);
  progress_->setFixedWidth(kProgressWidth);
  progress_->setMaximumHeight(bar.height());
  progress_->hide();
  bar.addPermanentWidget(progress_);
}

void BusyIndicator::setBusy(bool busy) {
  busyJobs_ += busy ? 1 : -1;
  const bool idle = busyJobs_ == 0;
  for (QAction* command : commands_) command->setEnabled(idle);
  progress_->setValue(0);
  progress_->setVisible(!idle);
}

void BusyIndicator::setProgress(int percent) { progress_->setValue(percent); }

}  // namespace tarvenix
