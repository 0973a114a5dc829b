// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/long_line_texts.h"

#include <QLocale>

#include "lang/languages.h"

namespace tarvenix {

QString LongLineRefusedText(LanguageIndex language, qsizetype longest) {
  const LanguageTexts& texts = TextsOf(language);
  return QString::fromUtf8(texts.longLineRefused)
      .arg(QLocale(QString::fromLatin1(texts.numberLocale)).toString(longest));
}

}  // namespace tarvenix
