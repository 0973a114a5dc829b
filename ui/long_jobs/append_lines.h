// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Appending a run's lines to a multi-line text field in one edit.

#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace tarvenix {

// Appends `lines` as new lines at the end of `list`, as one edit: a single
// insertion lays out the document once however many lines there are. Keeps
// the view at the end when it was there, like QPlainTextEdit::appendPlainText.
void AppendLines(QPlainTextEdit& list, const std::vector<std::string>& lines);

// The same for lines already joined with line breaks (no break at the end).
void AppendJoinedLines(QPlainTextEdit& list, const QString& joined);

}  // namespace tarvenix
