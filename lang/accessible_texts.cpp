#include "lang/accessible_texts.h"

#include <QAction>
#include <QToolBar>

#include "widgets/component_lookup.h"
#include "widgets/component_properties.h"

namespace tarvenix {

const std::array<std::array<AccessibleText, kAccessibleTextCount>, kLanguageCount> AccessibleTable = {{
    {{
        {"ComboBox1", "Eingabeeinheit", ""},
        {"ComboBox2", "Ausgabeeinheit", ""},
        {"Edit1", "Maßstab, Zähler", ""},
        {"Edit2", "Maßstab, Nenner", ""},
        {"Memo1", "Eingabewerte", "Ein Wert pro Zeile"},
        {"Memo2", "Ergebnisse", "Strg+Umschalt+C kopiert alle Ergebnisse"},
        {"Memo3", "Angloamerikanische Maßeinheiten", ""},
        {"Memo4", "Hilfe", ""},
        {"Image1", "Werbebanner", ""},
        {"ProgramIcon", "Programmsymbol", ""},
        {"Copyright", "Website des Herstellers", ""},
        {"ToolBar1", "Werkzeugleiste", ""},
        {"GroupBox5", "Hinweise", ""},
    }},
    {{
        {"ComboBox1", "Input unit", ""},
        {"ComboBox2", "Output unit", ""},
        {"Edit1", "Scale numerator", ""},
        {"Edit2", "Scale denominator", ""},
        {"Memo1", "Input values", "One value per line"},
        {"Memo2", "Results", "Ctrl+Shift+C copies all results"},
        {"Memo3", "Imperial units", ""},
        {"Memo4", "Help", ""},
        {"Image1", "Banner", ""},
        {"ProgramIcon", "Program icon", ""},
        {"Copyright", "Maker's web site", ""},
        {"ToolBar1", "Toolbar", ""},
        {"GroupBox5", "Notes", ""},
    }},
    {{
        {"ComboBox1", "Jednostka wejściowa", ""},
        {"ComboBox2", "Jednostka wyjściowa", ""},
        {"Edit1", "Licznik skali", ""},
        {"Edit2", "Mianownik skali", ""},
        {"Memo1", "Wartości wejściowe", "Jedna wartość w wierszu"},
        {"Memo2", "Wyniki", "Ctrl+Shift+C kopiuje wszystkie wyniki"},
        {"Memo3", "Jednostki imperialne", ""},
        {"Memo4", "Pomoc", ""},
        {"Image1", "Baner", ""},
        {"ProgramIcon", "Ikona programu", ""},
        {"Copyright", "Strona autora", ""},
        {"ToolBar1", "Pasek narzędzi", ""},
        {"GroupBox5", "Uwagi", ""},
    }},
}};

namespace {

// A toolbar button shows a picture only; its hint says what it does.
void NameToolBarButtons(QWidget& window) {
  for (QToolBar* toolBar : window.findChildren<QToolBar*>()) {
    for (QAction* action : toolBar->actions()) {
      QWidget* button = toolBar->widgetForAction(action);
      if (button != nullptr && !action->isSeparator()) button->setAccessibleName(HintOf(*action));
    }
  }
}

}  // namespace

void ApplyAccessibleTexts(QWidget& window, LanguageIndex language) {
  for (const AccessibleText& text : AccessibleTable.at(language)) {
    auto* widget = qobject_cast<QWidget*>(FindComponent(window, QString::fromUtf8(text.component)));
    if (widget == nullptr) continue;
    widget->setAccessibleName(QString::fromUtf8(text.name));
    widget->setAccessibleDescription(QString::fromUtf8(text.description));
  }
  NameToolBarButtons(window);
}

}  // namespace tarvenix
