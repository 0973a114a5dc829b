// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_guards/input_list.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace tarvenix {

namespace {

// Where QTextCursor::insertText starts a new line: LF, CR (CR LF counts once)
// and the paragraph separator.
bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

}  // namespace

qsizetype LongestLineAfterInsert(const QTextCursor& cursor, const QString& text) {
  const QTextDocument& document = *cursor.document();
  const QTextBlock first = document.findBlock(cursor.selectionStart());
  const QTextBlock last = document.findBlock(cursor.selectionEnd());
  const qsizetype before = cursor.selectionStart() - first.position();
  // A block's length counts its closing separator, hence the - 1. With "abcdef" at position 0
  // (length 7) and 2 to 4 selected, before is 2 and after is 0 + 7 - 1 - 4 = 2; inserting "xy\nz"
  // gives lines of 4 and 3, so the result is 4.
  const qsizetype after = last.position() + last.length() - 1 - cursor.selectionEnd();
  qsizetype longest = 0;
  qsizetype line = before;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsLineBreak(text[i])) {
      ++line;
      continue;
    }
    longest = std::max(longest, line);
    line = 0;
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return std::max(longest, line + after);
}

InputList::InputList(QWidget* parent) : QPlainTextEdit(parent) {}

bool InputList::acceptsPaste(const QString& text) {
  // Exactly kLongestInputLine characters still pass. Only lines the insertion touches are
  // measured, so a long line elsewhere in the list refuses nothing.
  if (LongestLineAfterInsert(textCursor(), text) <= kLongestInputLine) return true;
  emit pasteRefused();
  return false;
}

void InputList::keyPressEvent(QKeyEvent* event) {
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier)) {
    event->accept();
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift; both mean backward.
    emit leaveRequested(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void InputList::insertFromMimeData(const QMimeData* source) {
  // Contents without text skip the length check and go to the base class, as does a null source.
  if (source != nullptr && source->hasText() && !acceptsPaste(source->text())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace tarvenix
