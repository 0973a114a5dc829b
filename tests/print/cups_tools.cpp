// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/print/cups_tools.h"

#include <QDir>
#include <QProcess>

namespace tarvenix::testing {

// Runs a CUPS tool to its end and reads answers from its standard output. A tool that cannot
// start, times out, crashes or exits nonzero gives nullopt, which each caller maps to its own
// answer.
std::optional<QByteArray> Cups(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

bool QueueIdle(const QString& queue) {
  const std::optional<QByteArray> pending = Cups("lpstat", {"-o", queue});
  // A failed query counts as not idle.
  return pending && pending->trimmed().isEmpty();
}

qsizetype JobCount(const QString& queue) {
  const std::optional<QByteArray> jobs = Cups("lpstat", {"-W", "all", "-o", queue});
  // Counts lines: two listed jobs give 2.
  return jobs ? jobs->count('\n') : -1;
}

QSet<QString> PdfFiles(const QString& folder) {
  const QStringList names = QDir(folder).entryList({"*.pdf"}, QDir::Files);
  return QSet<QString>(names.begin(), names.end());
}

}  // namespace tarvenix::testing
