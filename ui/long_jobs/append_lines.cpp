// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_jobs/append_lines.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace tarvenix {

namespace {

QString JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return QString::fromStdString(joined);
}

}  // namespace

void AppendLines(QPlainTextEdit& list, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  AppendJoinedLines(list, JoinLines(lines));
}

void AppendJoinedLines(QPlainTextEdit& list, const QString& joined) {
  QScrollBar* scroll = list.verticalScrollBar();
  const bool atEnd = scroll->value() == scroll->maximum();
  QTextCursor cursor(list.document());
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  if (!list.document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(joined);
  cursor.endEditBlock();
  if (atEnd) scroll->setValue(scroll->maximum());
}

}  // namespace tarvenix
