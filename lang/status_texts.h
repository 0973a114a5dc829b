#pragma once
// Texts the window shows in its status bar after a command, in three
// languages.

#include <QString>
#include <array>
#include <string_view>

#include "core/language.h"

namespace tarvenix {

// [language], UTF-8: a print job went to a queue that is paused and holds it
// until the queue goes on; "%1" is the printer's name.
extern const std::array<std::string_view, kLanguageCount> PausedQueueTable;

// The paused-queue text in `language`, naming `printerName`.
QString PausedQueueText(LanguageIndex language, const QString& printerName);

}  // namespace tarvenix
