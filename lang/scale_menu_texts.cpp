// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/scale_menu_texts.h"

#include <QLocale>

#include "lang/languages.h"
#include "widgets/component_lookup.h"
#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

void SetTexts(QObject* component, const ScaleMenuText& text) { SetCaptionAndHint(component, text.caption, text.hint); }

// A scale named by its ratio shows a letter of its own: "&A" for the first
// of its family, "&B" for the next; none after "Z".
QString RatioScaleLetter(const NamedScale& scale) {
  char letter = 'A';
  for (const NamedScale& other : NamedScales) {
    if (&other == &scale) return letter <= 'Z' ? QStringLiteral("&") + QChar(letter) : QString();
    if (other.family == scale.family && IsNamedByItsRatio(other)) ++letter;
  }
  return QString();
}

}  // namespace

QString ScaleItemName(std::size_t row) { return QStringLiteral("ScaleItem%1").arg(row + 1); }

QString ScaleRatioText(const NamedScale& scale, LanguageIndex language) {
  const QLocale locale(QString::fromLatin1(TextsOf(language).numberLocale));
  return QString::fromUtf8(scale.ratio).replace(u'.', locale.decimalPoint());
}

QString ScaleItemCaption(const NamedScale& scale, LanguageIndex language) {
  const QString name = IsNamedByItsRatio(scale) ? RatioScaleLetter(scale)
                                                : QString::fromUtf8(ScaleShownName(TextsOf(language).scaleMenu, scale));
  return name + u'\t' + ScaleRatioText(scale, language);
}

void ApplyScaleMenuTexts(const ComponentIndex& components, LanguageIndex language) {
  const ScaleMenuTexts& texts = TextsOf(language).scaleMenu;
  SetTexts(components.find(QLatin1String(kScaleMenu)), texts.title);
  for (std::size_t family = 0; family < kScaleFamilyMenus.size(); ++family) {
    SetTexts(components.find(QLatin1String(kScaleFamilyMenus[family])), texts.families[family]);
  }
  SetTexts(components.find(QLatin1String(kReverseRatioItem)), texts.reverse);
  const QString scaleHint = QString::fromUtf8(texts.scaleHint);
  for (std::size_t row = 0; row < NamedScales.size(); ++row) {
    const NamedScale& scale = NamedScales[row];
    SetCaptionAndHint(components.find(ScaleItemName(row)), ScaleItemCaption(scale, language),
                      scaleHint.arg(scale.numerator).arg(scale.denominator));
  }
}

}  // namespace tarvenix
