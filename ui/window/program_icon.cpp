// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/program_icon.h"

#include <QApplication>

#include "widgets/svg_icon.h"

namespace tarvenix {

namespace {

// The sizes window managers and task bars ask of a window (larger ones come
// from the desktop entry's icon); each is drawn while the program starts.
constexpr std::initializer_list<int> kWindowIconPixels = {16, 32, 48, 64};

}  // namespace

QIcon ProgramIcon(std::initializer_list<int> sizes) { return SvgIcon(QStringLiteral(":/icons/tarvenix.svg"), sizes); }

QIcon ProgramIcon() { return ProgramIcon(kWindowIconPixels); }

void UseProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace tarvenix
