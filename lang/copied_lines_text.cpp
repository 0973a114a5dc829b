#include "lang/copied_lines_text.h"

namespace tarvenix {

const std::array<CopiedLinesForms, kLanguageCount> CopiedLinesTable = {{
    {"1 Zeile kopiert", "%1 Zeilen kopiert", "%1 Zeilen kopiert", false},
    {"1 line copied", "%1 lines copied", "%1 lines copied", false},
    {"Skopiowano 1 wiersz", "Skopiowano %1 wiersze", "Skopiowano %1 wierszy", true},
}};

namespace {

bool TakesFew(qsizetype count) {
  const qsizetype lastTwo = count % 100;
  const qsizetype last = count % 10;
  return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
}

}  // namespace

QString CopiedLinesText(LanguageIndex language, qsizetype count) {
  const CopiedLinesForms& forms = CopiedLinesTable.at(language);
  std::string_view form = forms.many;
  if (count == 1) {
    form = forms.one;
  } else if (forms.hasFew && TakesFew(count)) {
    form = forms.few;
  }
  return QString::fromUtf8(form).arg(count);
}

}  // namespace tarvenix
