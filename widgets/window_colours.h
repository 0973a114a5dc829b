// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the windows use besides the system's own, and setting one.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tarvenix {

inline const QColor kNavy(0, 0, 128);

// Gives `widget` `colour` for `role`, keeping the rest of its palette.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace tarvenix
