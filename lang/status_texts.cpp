// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/status_texts.h"

#include "lang/languages.h"

namespace tarvenix {

QString PausedQueueText(LanguageIndex language, const QString& printerName) {
  return QString::fromUtf8(TextsOf(language).pausedQueue).arg(printerName);
}

}  // namespace tarvenix
