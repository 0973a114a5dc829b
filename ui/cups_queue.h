#pragma once
// What the CUPS server says about a print queue and about the job just
// handed to it: a queue that refuses jobs, or a job it did not take, is an
// error of the Print command, named with the queue and the server's reason.
// A queue that is stopped but takes jobs holds them until it goes on, which
// is no error.

#include <QString>

namespace tarvenix {

// Throws Error "The printer "NAME" is not accepting jobs: REASON" when the
// queue of `printerName` ("queue" or "queue/instance") refuses new jobs; the
// reason is the queue's state message, left out when it has none. A queue
// the server does not know is left to the job itself.
void CheckQueueAcceptsJobs(const QString& printerName);

// To be called in the thread that handed a job to CUPS, right after it:
// throws Error "The printer "NAME" did not take the job: REASON" when the
// server refused the job, REASON being the server's message.
void CheckJobTaken(const QString& printerName);

}  // namespace tarvenix
