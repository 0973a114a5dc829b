// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/copied_lines_text.h"

#include "lang/languages.h"

namespace tarvenix {

namespace {

bool TakesFew(qsizetype count) {
  const qsizetype lastTwo = count % 100;
  const qsizetype last = count % 10;
  return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
}

}  // namespace

QString CopiedLinesText(LanguageIndex language, qsizetype count) {
  const CopiedLinesForms& forms = TextsOf(language).copiedLines;
  std::string_view form = forms.many;
  if (count == 1) {
    form = forms.one;
  } else if (forms.hasFew && TakesFew(count)) {
    form = forms.few;
  }
  return QString::fromUtf8(form).arg(count);
}

}  // namespace tarvenix
