// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/copied_lines_text.h"

#include "lang/languages.h"

namespace tarvenix {

QString CopiedLinesText(LanguageIndex language, qsizetype count) {
  const std::string_view form = TextsOf(language).copiedLines.FormFor(static_cast<std::uint64_t>(count));
  return QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size())).arg(count);
}

}  // namespace tarvenix
