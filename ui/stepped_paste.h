#pragma once
// Pasting into the input list, in steps for a long text: a paste that ends
// within a moment ends inside the key press; a longer one goes on between
// the window's events, so that the window keeps painting and can show how
// far it got, while the list takes no other input. The list ends up as after
// one plain paste: the selection replaced by the text, one undo step, the
// caret after the text.

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTextCursor>

namespace tarvenix {

class SteppedPaste : public QObject {
  Q_OBJECT

 public:
  explicit SteppedPaste(QObject* parent);

  // Replaces the selection of `list` by `text`. Does nothing while a paste
  // goes on.
  void paste(QPlainTextEdit& list, QString text);

  // How long a job may take inside its command before it goes on from the
  // event loop, and how long each later step takes.
  void setStepTimes(qint64 inCommandMs, qint64 betweenEventsMs) {
    inCommandMs_ = inCommandMs;
    betweenEventsMs_ = betweenEventsMs;
  }

  bool running() const { return !list_.isNull(); }

 signals:
  // A paste goes on after the key press (true), or has ended (false).
  void busy(bool busy);
  // How far a paste that goes on has got, 0..100.
  void progress(int percent);

 private:
  // Inserts pieces of the text for about `budgetMs` milliseconds; ends the
  // paste when all is in. True while the paste goes on.
  bool advance(qint64 budgetMs);
  void carryOn();
  void finish();
  int percent() const;

  QPointer<QPlainTextEdit> list_;
  QString text_;
  qsizetype done_ = 0;
  QTextCursor cursor_;
  bool continuing_ = false;
  qint64 inCommandMs_ = 300;
  qint64 betweenEventsMs_ = 80;
};

}  // namespace tarvenix
