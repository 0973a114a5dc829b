#include "ui/program_icon.h"

#include <QApplication>

namespace tarvenix {

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/icons/tarvenix.svg")); }

void UseProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace tarvenix
