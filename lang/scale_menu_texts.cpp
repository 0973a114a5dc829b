// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/scale_menu_texts.h"

#include "lang/languages.h"
#include "widgets/component_lookup.h"
#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

constexpr char kBetweenNameAndRatio[] = "   ";

void SetTexts(QObject* component, const QString& caption, const QString& hint) {
  if (component == nullptr) return;
  SetPropValue(*component, u"Caption", caption);
  SetPropValue(*component, u"Hint", hint);
}

void SetTexts(QObject* component, const ScaleMenuText& text) {
  SetTexts(component, QString::fromUtf8(text.caption), QString::fromUtf8(text.hint));
}

}  // namespace

QString ScaleItemName(std::size_t row) { return QStringLiteral("ScaleItem%1").arg(row + 1); }

QString ScaleItemCaption(const NamedScale& scale) {
  const QString name = QString::fromUtf8(scale.name);
  if (scale.name == scale.ratio) return name;
  return name + QLatin1String(kBetweenNameAndRatio) + QString::fromUtf8(scale.ratio);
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
    SetTexts(components.find(ScaleItemName(row)), ScaleItemCaption(scale),
             scaleHint.arg(scale.numerator).arg(scale.denominator));
  }
}

}  // namespace tarvenix
