// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_guards/click_release.h"

#include <QMouseEvent>

namespace tarvenix {

bool ClickRelease::isClick(const QWidget& control, const QEvent& event) {
  const auto type = event.type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  if (mouse.button() != Qt::LeftButton) return false;
  // Read before the next line overwrites it, since the release that ends a click also clears the
  // flag.
  const bool wasPressed = pressed_;
  // A double-click event clears the flag too: press, release, double-click, release gives true at
  // the first release only.
  pressed_ = type == QEvent::MouseButtonPress;
  return type == QEvent::MouseButtonRelease && wasPressed && control.rect().contains(mouse.position().toPoint());
}

}  // namespace tarvenix
