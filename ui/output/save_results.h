// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the results list as a text file: the lines as typed (a line the
// list shows wrapped stays one line), each followed by CR LF, in code page
// 1250 without a byte-order mark.

#include <QByteArray>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <vector>

#include "lang/language.h"
#include "ui/output/results_csv.h"
#include "widgets/save_dialog.h"

namespace tarvenix {

inline constexpr char kStreamWriteErrorText[] = "Stream write error";

// The lines of a text list as typed. An empty last line (the place after a
// final line break) is not a line of the list, so an empty list has none.
QStringList TypedLines(const QPlainTextEdit& list);

// The file's bytes: every line in code page 1250 followed by CR LF, a
// character the code page lacks written as "?".
QByteArray ResultsFileBytes(const QStringList& lines);

// The folder the save dialog opens in: that of the file saved last while it
// exists, else the user's documents folder (the home folder when there is
// none).
QString SaveFolder(const QString& savedFileName);

// Creates or replaces `fileName` with `bytes` as a whole: when writing
// fails, an existing file keeps its old contents, also where it has to be
// rewritten in place. An existing file keeps its mode, its hard links and,
// wherever the system permits, its owner and group; a pipe or a device is
// written into. Throws Error "Cannot create file "NAME". REASON" or "Stream
// write error. REASON", REASON being the system's.
void WriteResultsFile(const QString& fileName, const QByteArray& bytes);

// The Save command: asks for the file with `dialog`, in the folder of the
// file saved last, and writes `results`.
void SaveResults(const QPlainTextEdit& results, TSaveDialog& dialog);

// The Save command with the kinds of file of `language`: text (chosen when
// the dialog opens; as above), CSV and CSV with a decimal comma, whose rows
// come from `runs`, the runs the results list holds. A line of a run that
// read labels which the code page cannot hold stops saving it as text with
// an error that names the line and suggests CSV; nothing is written then.
void SaveResults(const QPlainTextEdit& results, const std::vector<RecordedRun>& runs, TSaveDialog& dialog,
                 LanguageIndex language);

// The text file's bytes as SaveResults writes them when some run read labels
// (`labels`): Throws Error naming the first line the code page cannot hold.
QByteArray TextFileBytes(const QStringList& lines, bool labels, LanguageIndex language);

}  // namespace tarvenix
