// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon on every window it opens: the main window, the about
// box, message boxes and the file dialog (title bar and task bar).

#include <QIcon>

namespace tarvenix {

QIcon ProgramIcon();

// Makes ProgramIcon the default icon of every window of the program.
void UseProgramIcon();

}  // namespace tarvenix
