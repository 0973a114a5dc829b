#include "lang/scale_menu_texts.h"

#include "widgets/component_lookup.h"
#include "widgets/component_properties.h"

namespace tarvenix {

// The menu letters are free in each language's menu bar: German Optionen,
// Sprache and Modell-Tarvenix take O, S and M; English Options, Language
// and About take O, L and A; Polish Opcje, Język and programie take O, J and P.
const std::array<ScaleMenuTexts, kLanguageCount> ScaleMenuTable = {{
    {
        {"M&aßstab", ""},
        {{{"Modellbahn", "Nenngrößen der Modellbahn nach ihren Normen"},
          {"Bausätze und Figuren", "Maßstäbe für Bausätze und Figuren"}}},
        {"Verhältnis umkehren", "Zähler und Nenner tauschen: vom Modell zurück zur Originalgröße"},
        "Maßstab %1 / %2 einsetzen",
    },
    {
        {"&Scale", ""},
        {{{"Railway scales", "Model railway scales by their standards"},
          {"Kits and figures", "Scales of kits and figures"}}},
        {"Reverse the ratio", "Swap numerator and denominator: from the model back to full size"},
        "Set the scale to %1 / %2",
    },
    {
        {"&Skala", ""},
        {{{"Skale kolejowe", "Skale modeli kolejowych według norm"}, {"Modele i figurki", "Skale modeli i figurek"}}},
        {"Odwróć skalę", "Zamień licznik z mianownikiem: z modelu z powrotem na rzeczywisty wymiar"},
        "Ustaw skalę %1 / %2",
    },
}};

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

void ApplyScaleMenuTexts(QWidget& window, LanguageIndex language) {
  const ScaleMenuTexts& texts = ScaleMenuTable.at(language);
  SetTexts(FindComponent(window, QLatin1String(kScaleMenu)), texts.title);
  for (std::size_t family = 0; family < kScaleFamilyMenus.size(); ++family) {
    SetTexts(FindComponent(window, QLatin1String(kScaleFamilyMenus[family])), texts.families[family]);
  }
  SetTexts(FindComponent(window, QLatin1String(kReverseRatioItem)), texts.reverse);
  const QString scaleHint = QString::fromUtf8(texts.scaleHint);
  for (std::size_t row = 0; row < NamedScales.size(); ++row) {
    const NamedScale& scale = NamedScales[row];
    SetTexts(FindComponent(window, ScaleItemName(row)), ScaleItemCaption(scale),
             scaleHint.arg(scale.numerator).arg(scale.denominator));
  }
}

}  // namespace tarvenix
