// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input list: an editable list that takes no paste or drop that would
// leave a line longer than kLongestInputLine characters. Qt lays out a line
// as one paragraph, wrapped at the list's width, again on every key typed into
// it; from some ten thousand characters on that takes longer than a key may.
// A value needs at most a few dozen characters, so such a paste is refused
// whole and the list stays as it was.

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

namespace tarvenix {

inline constexpr qsizetype kLongestInputLine = 10000;

// The longest line the document of `cursor` would have around `text` put in
// place of the cursor's selection (the text's own lines, the first and the
// last joined to what stands before and after the selection).
qsizetype LongestLineAfterInsert(const QTextCursor& cursor, const QString& text);

class InputList : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit InputList(QWidget* parent);

  // True when `text` may be pasted at the list's cursor; otherwise emits
  // pasteRefused and the caller pastes nothing.
  bool acceptsPaste(const QString& text);

 signals:
  void pasteRefused();
  // Ctrl+Tab (forward) or Ctrl+Shift+Tab was pressed: Tab stays in the list,
  // these keys leave it, as in Qt's text fields that take Tab.
  void leaveRequested(bool forward);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The context menu's Paste and a drop come here.
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace tarvenix
