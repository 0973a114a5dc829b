// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alt or Super with a key types nothing in any text field of the program:
// the window's own fields judge such keys in their key filters, and this
// guard does the same for every other one, the fields of the dialogs the
// program opens among them (the file name in the save dialog, the lengths
// in the scale questions). Shortcuts come first as ever: a key that is a
// button's, a label's or a menu's Alt+letter still works; only a key that
// none takes, and that would reach a text field as typed text, is dropped.
// AltGr types its characters as usual.

#include <QObject>

namespace tarvenix {

class SystemKeyGuard : public QObject {
 public:
  // Watches the key presses of the whole application while it lives.
  explicit SystemKeyGuard(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarvenix
