// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printing tests ask the CUPS server they print on (CUPS_SERVER,
// else the system's), through its command line tools, and what its PDF
// queue left.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvenix::testing {

// Runs a CUPS command line tool; its output, or nothing when it fails.
std::optional<QByteArray> Cups(const QString& tool, const QStringList& arguments);

// Whether the queue has no job left to do.
bool QueueIdle(const QString& queue);

// Every job the queue was given, finished or not; -1 when it cannot be asked.
qsizetype JobCount(const QString& queue);

// The PDF files in `folder`, where a PDF queue writes its jobs.
QSet<QString> PdfFiles(const QString& folder);

}  // namespace tarvenix::testing
