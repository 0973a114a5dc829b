#include "ui/click_release.h"

#include <QMouseEvent>

namespace tarvenix {

bool IsClickRelease(const QWidget& control, const QEvent& event) {
  if (event.type() != QEvent::MouseButtonRelease) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  return mouse.button() == Qt::LeftButton && control.rect().contains(mouse.position().toPoint());
}

}  // namespace tarvenix
