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

namespace tarvenix {

class BusyIndicator : public QObject {
  Q_OBJECT

 public:
  BusyIndicator(QStatusBar& bar, QList<QAction*> commands, QObject* parent);

  // Follows the Busy and Progress signals of a stepped job.
  template <class Job>
  void Follow(Job& job) {
    connect(&job, &Job::Busy, this, &BusyIndicator::SetBusy);
    connect(&job, &Job::Progress, this, &BusyIndicator::SetProgress);
  }

  bool IsBusy() const { return busyJobs_ > 0; }

  void SetBusy(bool busy);
  void SetProgress(int percent);

 private:
  QProgressBar* progress_;
  QList<QAction*> commands_;
  int busyJobs_ = 0;
};

}  // namespace tarvenix
