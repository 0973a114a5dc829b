// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_guards/control_focus.h"

#include <QMenuBar>

namespace tarvenix {

std::optional<FocusMove> ControlFocus::follow(QWidget* now) {
  if (now == nullptr || now->window() != &window_ || qobject_cast<QMenuBar*>(now) != nullptr) return std::nullopt;
  if (now == current_) return std::nullopt;
  // The QPointer clears itself when its widget is destroyed, so `from` is also nullptr after the
  // last control was deleted.
  const FocusMove move{current_.data(), now};
  current_ = now;
  return move;
}

}  // namespace tarvenix
