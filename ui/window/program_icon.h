// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon on every window it opens: the main window, the about
// box, message boxes and the file dialog (title bar and task bar).

#include <QIcon>
#include <initializer_list>

namespace tarvenix {

// The icon in the sizes a window's title bar and task bar ask for.
QIcon ProgramIcon();
// The icon drawn at the given sizes only (logical pixels).
QIcon ProgramIcon(std::initializer_list<int> sizes);

// Makes ProgramIcon the default icon of every window of the program.
void UseProgramIcon();

}  // namespace tarvenix
