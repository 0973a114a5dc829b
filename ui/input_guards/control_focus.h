// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which control of a window has the focus, as the window's rules see it: the
// menu bar, the menus and other popups never take it, so opening a menu from
// the keyboard (Alt, Alt+letter), where Qt gives the menu bar the focus,
// leaves it with the control that had it.

#include <QPointer>
#include <QWidget>
#include <optional>

namespace tarvenix {

struct FocusMove {
  QWidget* from;  // nullptr when no control of the window had the focus
  QWidget* to;
};

class ControlFocus {
 public:
  explicit ControlFocus(const QWidget& window) : window_(window) {}

  // Follows Qt's focus change to `now`: the move from one control of the
  // window to another, or nothing when the focus went to the menu bar, a
  // popup or another window, or came back to the control that had it.
  std::optional<FocusMove> follow(QWidget* now);

 private:
  const QWidget& window_;
  QPointer<QWidget> current_;
};

}  // namespace tarvenix
