// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_jobs/stepped_paste.h"

#include <QElapsedTimer>

namespace tarvenix {

namespace {

// Lines inserted at a time; a piece always ends after a line feed, so a CR LF
// pair is never cut.
constexpr int kPieceLines = 16384;

qsizetype EndOfPiece(const QString& text, qsizetype from) {
  qsizetype at = from;
  for (int line = 0; line < kPieceLines; ++line) {
    at = text.indexOf(u'\n', at);
    if (at < 0) return text.size();
    ++at;
  }
  return at;
}

}  // namespace

SteppedPaste::SteppedPaste(QObject* parent) : SteppedJob(parent) {}

void SteppedPaste::paste(QPlainTextEdit& list, QString text) {
  if (running() || text.isEmpty()) return;
  list_ = &list;
  text_ = std::move(text);
  done_ = 0;
  cursor_ = list.textCursor();
  runSteps();
  if (running()) list.setReadOnly(true);
}

bool SteppedPaste::advance(qint64 budgetMs) {
  try {
    if (pastePieces(budgetMs)) return true;
  } catch (...) {
    // However a step fails (no memory left), the paste ends with it and the
    // list takes keys again.
    finish();
    throw;
  }
  finish();
  return false;
}

bool SteppedPaste::pastePieces(qint64 budgetMs) {
  QElapsedTimer clock;
  clock.start();
  // At least one piece a step, however short the step.
  while (done_ < text_.size() && !list_.isNull()) {
    const qsizetype end = EndOfPiece(text_, done_);
    if (done_ == 0) {
      cursor_.beginEditBlock();
    } else {
      cursor_.joinPreviousEditBlock();  // the whole paste is one undo step
    }
    cursor_.insertText(text_.mid(done_, end - done_));
    cursor_.endEditBlock();
    done_ = end;
    if (clock.elapsed() >= budgetMs) break;
  }
  return done_ < text_.size() && !list_.isNull();
}

void SteppedPaste::finish() {
  if (!list_.isNull()) {
    if (continuing()) list_->setReadOnly(false);
    list_->setTextCursor(cursor_);
    list_->ensureCursorVisible();
  }
  list_.clear();
  text_.clear();
  cursor_ = QTextCursor();
  stepsEnded();
}

int SteppedPaste::percent() const { return static_cast<int>(done_ * 100 / std::max<qsizetype>(text_.size(), 1)); }

}  // namespace tarvenix
