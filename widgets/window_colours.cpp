// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_colours.h"

namespace tarvenix {

// Changes one role in a copy of the widget's palette, then sets the copy back.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

}  // namespace tarvenix
