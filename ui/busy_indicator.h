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
  void follow(Job& job) {
    connect(&job, &Job::busy, this, &BusyIndicator::setBusy);
    connect(&job, &Job::progress, this, &BusyIndicator::setProgress);
  }

  bool isBusy() const { return busyJobs_ > 0; }

  void setBusy(bool busy);
  void setProgress(int percent);

 private:
  QProgressBar* progress_;
  QList<QAction*> commands_;
  int busyJobs_ = 0;
};

}  // namespace tarvenix
