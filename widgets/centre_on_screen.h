// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a window in the middle of its screen.

#include <QWidget>

namespace tarvenix {

// Moves `window`, frame included, to the centre of its screen's available area.
void CentreOnScreen(QWidget& window);

}  // namespace tarvenix
