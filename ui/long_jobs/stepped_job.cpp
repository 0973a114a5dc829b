// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_jobs/stepped_job.h"

#include <QTimer>

#include "ui/window/error_guard.h"

namespace tarvenix {

void SteppedJob::runSteps() {
  if (!advance(inCommandMs_)) return;
  continuing_ = true;
  emit busy(true);
  emit progress(percent());
  QTimer::singleShot(0, this, &SteppedJob::carryOn);
}

// A fault in a step that runs from the event loop goes to the error box.
void SteppedJob::carryOn() {
  RunGuarded([this] {
    if (!advance(betweenEventsMs_)) return;
    emit progress(percent());
    QTimer::singleShot(0, this, &SteppedJob::carryOn);
  });
}

void SteppedJob::stepsEnded() {
  if (!continuing_) return;
  continuing_ = false;
  emit busy(false);
}

}  // namespace tarvenix
