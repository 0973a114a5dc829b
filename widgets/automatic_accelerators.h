// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Automatic accelerator letters of menu entries: an entry whose caption names
// no letter with "&" gets the first letter or digit of its caption that no
// sibling entry uses yet, so that every entry can be picked from the keyboard.

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvenix {

// For each caption of one menu, in order, the position in the caption of the
// letter it gets; -1 for a caption that names its own letter with "&" or has
// no free letter or digit left. Letters compare without regard to case.
QList<qsizetype> AutomaticAccelerators(const QStringList& captions);

// The caption as a menu shows it, with the letter at `position` marked (a
// literal "&" doubled); unchanged for -1.
QString ShownWithAccelerator(const QString& caption, qsizetype position);

}  // namespace tarvenix
