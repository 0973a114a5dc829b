#include "lang/language_selection.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <array>
#include <string_view>

#include "core/units.h"
#include "lang/component_lookup.h"
#include "lang/component_properties.h"
#include "lang/desktop_language.h"
#include "lang/panel_texts.h"

namespace tarvenix {

namespace {

struct LanguageItem {
  LanguageIndex language;
  const char* name;      // LanguageName of the translator
  const char* itemName;  // the menu item of the language
};

// In the order the start-up choice tests the names; a switch also unchecks
// the other items in this order.
constexpr std::array<LanguageItem, 3> kLanguageItems = {{
    {kPolish, "Polski", "Polski1"},
    {kEnglish, "English", "English1"},
    {kGerman, "Deutsch", "Deutsch1"},
}};

constexpr char kStartLanguage[] = "English";
constexpr std::array<const char*, 2> kUnitLists = {"ComboBox1", "ComboBox2"};

template <std::size_t N>
QString JoinLines(const std::array<std::string_view, N>& lines) {
  QStringList joined;
  for (std::string_view line : lines) joined << QString::fromUtf8(line);
  return joined.join(u'\n');
}

}  // namespace

LanguageSelection::LanguageSelection(QWidget& form) : form_(form) {}

void LanguageSelection::InitLanguage() {
  for (const LanguageItem& item : kLanguageItems) SetChecked(item.itemName, false);
  jezyki_ = std::make_unique<TJezyki>(form_, QString::fromLatin1(kStartLanguage));
  for (const LanguageItem& item : kLanguageItems) {
    if (jezyki_->LanguageName == QLatin1String(item.name)) {
      SetChecked(item.itemName, true);
      CurrentLanguage = item.language;
    }
  }
  jezyki_->ApplyLanguage(CurrentLanguage);
  FillLanguageLists();
  ApplyDesktopLanguage(form_, CurrentLanguage);
}

void LanguageSelection::FillLanguageLists() {
  for (const char* list : kUnitLists) FillUnitList(list);
  FillPanel("Memo4", JoinLines(HelpTable.at(CurrentLanguage)));
  FillPanel("Memo3", JoinLines(ImperialTable.at(CurrentLanguage)));
}

void LanguageSelection::SelectLanguage(LanguageIndex language, const QString& name, QAction& item) {
  item.setChecked(true);
  CurrentLanguage = language;
  jezyki_->LanguageName = name;
  for (const LanguageItem& other : kLanguageItems) {
    if (!SameComponentName(item.objectName(), QLatin1String(other.itemName))) SetChecked(other.itemName, false);
  }
  jezyki_->ApplyLanguage(language);
  FillLanguageLists();
  ApplyDesktopLanguage(form_, language);
}

void LanguageSelection::UnitListChanged(QComboBox& list) const {
  const int unit = list.currentIndex();
  if (unit < 0 || unit >= kUnitCount) return;
  SetHint(list, QString::fromUtf8(UnitTable.at(CurrentLanguage)[static_cast<std::size_t>(unit)].longName));
}

void LanguageSelection::SetChecked(const char* itemName, bool checked) const {
  if (auto* item = qobject_cast<QAction*>(FindComponent(form_, QLatin1String(itemName)))) item->setChecked(checked);
}

// Refilling and selecting do not count as the user's pick: QComboBox reports
// those through `activated` only, which the window binds to the change handler.
void LanguageSelection::FillUnitList(const char* listName) const {
  auto* list = qobject_cast<QComboBox*>(FindComponent(form_, QLatin1String(listName)));
  if (list == nullptr) return;
  list->clear();
  for (const UnitName& unit : UnitTable.at(CurrentLanguage)) list->addItem(QString::fromUtf8(unit.abbreviation));
  list->setCurrentIndex(0);
}

void LanguageSelection::FillPanel(const char* memoName, const QString& text) const {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(FindComponent(form_, QLatin1String(memoName)))) {
    memo->setPlainText(text);
  }
}

}  // namespace tarvenix
