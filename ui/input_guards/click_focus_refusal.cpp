// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_guards/click_focus_refusal.h"

#include <QApplication>
#include <QFocusEvent>

namespace tarvenix {

ClickFocusRefusal::ClickFocusRefusal(QWidget& container) : QObject(&container), container_(container) {
  container.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && now != &container_) lastOwner_ = now;
  });
}

// The focus goes straight back while the click's focus change is still being
// delivered, so that the change reaches no one as a move away from the owner.
bool ClickFocusRefusal::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &container_ && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && !lastOwner_.isNull()) {
    lastOwner_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

}  // namespace tarvenix
