// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A job on the window's lists that works in steps: one that ends within a
// moment ends inside its command; a longer one goes on between the window's
// events, so that the window keeps painting and can show how far it got.

#include <QObject>

namespace tarvenix {

class SteppedJob : public QObject {
  Q_OBJECT

 public:
  explicit SteppedJob(QObject* parent) : QObject(parent) {}

  // How long a job may take inside its command before it goes on from the
  // event loop, and how long each later step takes.
  void setStepTimes(qint64 inCommandMs, qint64 betweenEventsMs) {
    inCommandMs_ = inCommandMs;
    betweenEventsMs_ = betweenEventsMs;
  }

 signals:
  // The job goes on after its command returned (true), or has ended (false).
  void busy(bool busy);
  // How far a job that goes on has got, 0..100.
  void progress(int percent);

 protected:
  // Runs the first step inside the command; what is left goes on from the
  // event loop.
  void runSteps();
  // Whether the job went on after its command returned.
  bool continuing() const { return continuing_; }
  // Called by the job when it has ended, however it ended.
  void stepsEnded();

 private:
  // Works for about `budgetMs` milliseconds; true while the job goes on.
  virtual bool advance(qint64 budgetMs) = 0;
  virtual int percent() const = 0;
  void carryOn();

  bool continuing_ = false;
  qint64 inCommandMs_ = 300;
  qint64 betweenEventsMs_ = 80;
};

}  // namespace tarvenix
