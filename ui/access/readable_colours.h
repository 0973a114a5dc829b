// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that stays readable under any desktop theme, dark and high-contrast
// ones included. Where a control's background colour is fixed (the white
// banner panel, the navy help panel, the note on the tooltip colour) its text
// colour is chosen against that background; where only the text colour is
// fixed (the navy example, the about box's link) the control gets a
// background behind the text when the theme's own would not read. The
// choice is made again whenever the theme's colours change.

#include <QWidget>

namespace tarvenix {

void KeepMainWindowReadable(QWidget& window);
void KeepAboutBoxReadable(QWidget& box);

}  // namespace tarvenix
