// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pasting into the input list, in steps for a long text (see SteppedJob);
// while a paste goes on after its key press the list takes no other input. The list ends up as after
// one plain paste: the selection replaced by the text, one undo step, the
// caret after the text.

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTextCursor>

#include "ui/long_jobs/stepped_job.h"

namespace tarvenix {

class SteppedPaste : public SteppedJob {
  Q_OBJECT

 public:
  explicit SteppedPaste(QObject* parent);

  // Replaces the selection of `list` by `text`. Does nothing while a paste
  // goes on.
  void paste(QPlainTextEdit& list, QString text);

  bool running() const { return !list_.isNull(); }

 private:
  // Inserts pieces of the text for about `budgetMs` milliseconds; ends the
  // paste when all is in. True while the paste goes on.
  bool advance(qint64 budgetMs) override;
  // Pastes pieces for about `budgetMs` milliseconds; true while text is left.
  bool pastePieces(qint64 budgetMs);
  void finish();
  int percent() const override;

  QPointer<QPlainTextEdit> list_;
  QString text_;
  qsizetype done_ = 0;
  QTextCursor cursor_;
};

}  // namespace tarvenix
