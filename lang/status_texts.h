// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts the window shows in its status bar after a command, in the window's
// language.

#include <QString>

#include "lang/language.h"

namespace tarvenix {

// The paused-queue text in `language`, naming `printerName`: the job went to
// a queue that is paused and holds it until the queue goes on.
QString PausedQueueText(LanguageIndex language, const QString& printerName);

}  // namespace tarvenix
