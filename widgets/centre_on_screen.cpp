// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/centre_on_screen.h"

#include <QScreen>

namespace tarvenix {

// Centres the frame rectangle, then moves by its top left corner, because move() counts the frame
// in.
void CentreOnScreen(QWidget& window) {
  if (const QScreen* display = window.screen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(display->availableGeometry().center());
    window.move(frame.topLeft());
  }
}

}  // namespace tarvenix
