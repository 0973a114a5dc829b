// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/notation_texts.h"

#include <QStringList>
#include <cstdint>

#include "lang/languages.h"
#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

void SetTexts(QObject* component, const NotationText& text) { SetCaptionAndHint(component, text.caption, text.hint); }

// The plural form `count` takes by its language's rule.
QString PluralText(const CopiedLinesForms& forms, qsizetype count) {
  return QString::fromUtf8(forms.FormFor(static_cast<std::uint64_t>(count))).arg(count);
}

}  // namespace

QString InchFractionItemName(unsigned denominator) { return QStringLiteral("InchFraction%1").arg(denominator); }

QString InchFractionItemCaption(std::size_t position, unsigned denominator) {
  return QStringLiteral("&%1   1/%2").arg(position + 1).arg(denominator);
}

void ApplyNotationTexts(const ComponentIndex& components, LanguageIndex language) {
  const NotationTexts& texts = TextsOf(language).notation;
  SetTexts(components.find(QLatin1String(kNotationMenu)), texts.title);
  SetTexts(components.find(QLatin1String(kModellerNotationItem)), texts.modeller);
  SetTexts(components.find(QLatin1String(kInchFractionsMenu)), texts.fractions);
  SetTexts(components.find(QLatin1String(kInchFractionOffItem)), texts.off);
  const QString hint = QString::fromUtf8(texts.fractionHint);
  for (std::size_t i = 0; i < kInchFractionDenominators.size(); ++i) {
    const unsigned denominator = kInchFractionDenominators[i];
    SetCaptionAndHint(components.find(InchFractionItemName(denominator)), InchFractionItemCaption(i, denominator),
                      hint.arg(denominator));
  }
}

QString SkippedLinesText(LanguageIndex language, qsizetype skipped, bool modellerWouldRead) {
  const NotationTexts& texts = TextsOf(language).notation;
  QString text = PluralText(texts.skippedLines, skipped);
  if (modellerWouldRead) text += QLatin1Char(' ') + QString::fromUtf8(texts.modellerReadsThem);
  return text;
}

}  // namespace tarvenix

namespace tarvenix {

QString SaveKindsFilter(LanguageIndex language, std::array<SavedFileKind, 3>& kinds) {
  const NotationTexts& texts = TextsOf(language).notation;
  struct Kind {
    std::string_view description;
    const char* pattern;
    SavedFileKind kind;
  };
  const Kind csv{texts.csvKind, "*.csv", SavedFileKind::kCsv};
  const Kind decimalComma{texts.csvDecimalCommaKind, "*.csv", SavedFileKind::kCsvDecimalComma};
  const std::array<Kind, 3> order = {{{texts.textKind, "*.txt", SavedFileKind::kText},
                                      texts.decimalCommaFirst ? decimalComma : csv,
                                      texts.decimalCommaFirst ? csv : decimalComma}};
  QStringList parts;
  for (std::size_t i = 0; i < order.size(); ++i) {
    parts << QString::fromUtf8(order[i].description) << QLatin1String(order[i].pattern);
    kinds[i] = order[i].kind;
  }
  return parts.join(u'|');
}

QString NotInCodePageText(LanguageIndex language, qsizetype number, const QString& line) {
  return QString::fromUtf8(TextsOf(language).notation.notInCodePage).arg(QString::number(number), line);
}

}  // namespace tarvenix
