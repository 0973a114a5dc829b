#include "lang/long_line_texts.h"

#include <QLocale>

namespace tarvenix {

const std::array<std::string_view, kLanguageCount> LongLineRefusedTable = {{
    "Nicht eingefügt: eine Zeile wäre länger als %1 Zeichen.",
    "Not pasted: a line would be longer than %1 characters.",
    "Nie wklejono: wiersz byłby dłuższy niż %1 znaków.",
}};

namespace {

// The locales whose digit grouping each language writes.
constexpr std::array<QLocale::Language, kLanguageCount> kNumberLocales = {
    QLocale::German,
    QLocale::English,
    QLocale::Polish,
};

}  // namespace

QString LongLineRefusedText(LanguageIndex language, qsizetype longest) {
  const std::string_view text = LongLineRefusedTable.at(language);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .arg(QLocale(kNumberLocales.at(language)).toString(longest));
}

}  // namespace tarvenix
