// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pasting into the lists and the scale fields when the clipboard (or, for a
// middle click, the selection) holds nothing: the paste is dropped before it
// reaches the field, whose own paste code must not see empty contents (Qt's
// text controls crash on them when no program owns the X clipboard). With
// something to paste, the field pastes as usual; into the input list the text
// goes in steps, so that even a very long text keeps the window painted, and
// a text that would leave a line too long goes nowhere (see InputList).

#include <QClipboard>
#include <QObject>
#include <QPlainTextEdit>

#include "ui/long_jobs/stepped_paste.h"

namespace tarvenix {

// True when the clipboard's `mode` offers nothing at all to paste.
bool NothingToPaste(QClipboard::Mode mode);

class PasteGuard : public QObject {
  Q_OBJECT

 public:
  explicit PasteGuard(QObject* parent);

  // Guards the paste keys and the middle click of `field` (a QLineEdit or a
  // QPlainTextEdit, whose mouse events arrive at its viewport).
  void watch(QWidget& field);

  // The pastes into editable lists.
  SteppedPaste& paster() { return *paste_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Pastes the clipboard's `mode` into `list` at its cursor; true when done.
  bool pasteInSteps(QObject* watched, QClipboard::Mode mode, const QEvent& event);

  SteppedPaste* paste_;
};

}  // namespace tarvenix
