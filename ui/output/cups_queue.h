// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Talking to the CUPS server about a print queue: what it says about the
// queue, and handing it a job. A queue that refuses jobs, or a job it did
// not take, is an error of the Print command, named with the queue and the
// server's reason.
// A queue that is stopped but takes jobs holds them until it goes on, which
// is no error, but worth a word to the user.

#include <QByteArray>
#include <QString>

namespace tarvenix {

// Throws Error "The printer "NAME" is not accepting jobs: REASON" when the
// queue of `printerName` ("queue" or "queue/instance") refuses new jobs; the
// reason is the queue's state message, left out when it has none. A queue
// the server does not know is left to the job itself.
void CheckQueueAcceptsJobs(const QString& printerName);

// Hands `pdf`, a finished PDF document, to the queue of `printerName` as
// one job titled `title`, with the options saved for the printer (its
// instance's included). The document goes to the server straight from
// memory, so no temporary file can cut it short. Throws Error "The printer
// "NAME" did not take the job: REASON", REASON being the server's message,
// when the job cannot be created or its document not sent in full; a job
// that was created is then cancelled, so nothing of it is printed.
void SendPdfJob(const QString& printerName, const QString& title, const QByteArray& pdf);

// Whether the queue of `printerName` is stopped (paused): it holds the jobs
// it takes until it goes on. False for a queue the server does not know.
bool QueuePaused(const QString& printerName);

// Whether the CUPS server answers at all (it need not know any printer).
bool PrintServiceAnswers();

// The queue's name in a printer name "queue" or "queue/instance", as CUPS
// takes it, in UTF-8.
QByteArray CupsQueueName(const QString& printerName);

}  // namespace tarvenix
