// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While a long calculation run or paste goes on between the window's events:
// its progress shows at the right of the status bar, and the commands that
// read or change the lists are unavailable, so that no second run starts
// inside the first and nothing reads a half-filled list.

#include <QAction>
#include <QList>
#include <QObject>
#include <QProgressBar>
#include <QStatusBar>

#include "ui/long_jobs/stepped_job.h"

namespace tarvenix {

class BusyIndicator : public QObject {
  Q_OBJECT

 public:
  BusyIndicator(QStatusBar& bar, QList<QAction*> commands, QObject* parent);

  // Follows the busy and progress signals of a stepped job.
  void follow(SteppedJob& job) {
    connect(&job, &SteppedJob::busy, this, &BusyIndicator::setBusy);
    connect(&job, &SteppedJob::progress, this, &BusyIndicator::setProgress);
  }

  bool isBusy() const { return busyJobs_ > 0; }

  void setBusy(bool busy);
  void setProgress(int percent);

 private:
  // The bar in the status bar, made the first time a job is busy.
  QProgressBar& progressBar();

  QStatusBar& bar_;
  QProgressBar* progress_ = nullptr;
  QList<QAction*> commands_;
  int busyJobs_ = 0;
};

}  // namespace tarvenix
