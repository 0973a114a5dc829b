// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/program_icon.h"

#include <QApplication>

#include "widgets/svg_icon.h"

namespace tarvenix {

// The sizes window managers and task bars ask for.
QIcon ProgramIcon() { return SvgIcon(QStringLiteral(":/icons/tarvenix.svg"), {16, 24, 32, 48, 64, 128, 256}); }

void UseProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace tarvenix
