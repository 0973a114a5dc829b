// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A click on a control counts when the left button goes up over the control
// it went down on: pressing, dragging off and releasing elsewhere is no click.
// A double click is one click: the second press arrives as a double-click
// event, and the release after it is no click of its own.

#include <QEvent>
#include <QWidget>

namespace tarvenix {

class ClickRelease {
 public:
  // Follows the mouse events of `control` (which receives the release as long
  // as the button was pressed on it); true for the release that ends a click.
  bool isClick(const QWidget& control, const QEvent& event);

 private:
  bool pressed_ = false;  // a plain press of the left button, not yet released
};

}  // namespace tarvenix
