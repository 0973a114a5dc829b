// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the language from the menu: texts of the new row, refilled
// lists and panels, exactly one checked item, hints kept as the user left them.

#include <QTest>

#include "core/units.h"
#include "lang/language.h"
#include "lang/languages.h"
#include "main_window_fixture.h"
#include "tarvenix_version.h"
#include "widgets/component_properties.h"

namespace tarvenix::testing {
namespace {

using LanguageSwitchTest = MainWindowTest;

// Drives the language menu with mouse clicks and compares the window with a table that holds one
// row of expected texts per language. Each test gets a new window, which comes up in English, and
// the switches change the shared CurrentLanguage, which the fixture resets afterwards. Fields and
// lists are first moved off their start values, so that a reset by the switch can be seen.
struct LanguageRow {
  const char* item;
  LanguageIndex language;
  const char* caption;
  const char* valuesGroup;    // GroupBox2
  const char* example;        // Label3
  const char* calculateHint;  // ToolButton1
  const char* optionsMenu;    // Opcje1
  const char* clearItem;      // Wyczy1
  const char* aboutItem;      // Oprogramie1
  const char* helpLine8;      // Memo4
  const char* imperialLine2;  // Memo3
};

// Rows are matched by menu item name, so their order need not follow Languages. Comparisons are
// exact: the blank at the end of the German help line counts.
const LanguageRow kRows[] = {
    {"Deutsch1", kGerman, "Modell-Tarvenix  V" TARVENIX_VERSION "    Deutsch",
     "Erfassungswerte:", "1 / 50 ;   75 / 50 usw.", "Berechnen", "&Optionen", "Rücksetzen", "Über &Modell-Tarvenix",
     "vorausgesetzt ", "1 Fuß = 12 Zoll"},
    {"Polski1", kPolish, "Modelarski Tarvenix  V" TARVENIX_VERSION "    Polski", "Podaj wartości:",
     "1 / 50 ;   75 / 50 itp", "Przelicz", "&Opcje", "Wyczyść", "O &programie", "razem.", "1 stopa = 12 cali"},
    {"English1", kEnglish, "Modellers Tarvenix V" TARVENIX_VERSION "    English", "Give values:", "1/50 ;   75/50 etc.",
     "Calculate", "&Options", "Clear", "&About", "at once.", "1 foot = 12 inches"},
};

// Walks the three rows in one window, so each switch starts from the state the previous one left.
TEST_F(LanguageSwitchTest, MenuItemAppliesTheRowAndRefillsListsAndPanels) {
  ASSERT_EQ(std::size(kRows), Languages.size()) << "every language needs its row here";
  Named<QPlainTextEdit>("Memo1")->setPlainText("5000");
  ClickToolButton(Named<QAction>("ToolButton1"));
  // Taken once, before the first switch; the same text must still be there after every row.
  const QString results = Named<QPlainTextEdit>("Memo2")->toPlainText();
  for (const LanguageRow& row : kRows) {
    // Edit1 gets 3 instead of 1 and ComboBox2 gets ft instead of mm. Without this the checks for
    // "1" and "mm" below would pass even if the switch reset nothing.
    RetypeField(Named<QLineEdit>("Edit1"), "3");
    Named<QComboBox>("ComboBox2")->setCurrentIndex(UnitOf("ft"));
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(row.item));
    EXPECT_EQ(CurrentLanguage, row.language);
    EXPECT_EQ(form->windowTitle(), row.caption);
    EXPECT_EQ(Named<QGroupBox>("GroupBox2")->title(), row.valuesGroup);
    EXPECT_EQ(Named<QLabel>("Label3")->text(), row.example);
    EXPECT_EQ(HintOf(*Named<QAction>("ToolButton1")), row.calculateHint);
    EXPECT_EQ(Named<QAction>("ToolButton1")->toolTip(), row.calculateHint);
    EXPECT_EQ(Named<QMenu>("Opcje1")->title(), row.optionsMenu);
    EXPECT_EQ(Named<QAction>("Wyczy1")->text(), row.clearItem);
    // The hint is the caption without its accelerator mark, since a tooltip would show the "&" as
    // it is.
    EXPECT_EQ(HintOf(*Named<QAction>("Wyczy1")), QString(row.clearItem).remove('&'));
    EXPECT_EQ(Named<QAction>("Oprogramie1")->text(), row.aboutItem);
    // Index 7 is the eighth line, as lines count from 0.
    EXPECT_EQ(Lines(Named<QPlainTextEdit>("Memo4")->toPlainText()).at(7), row.helpLine8);
    EXPECT_EQ(Lines(Named<QPlainTextEdit>("Memo3")->toPlainText()).at(1), row.imperialLine2);
    for (const Language& other : Languages) {
      QAction* item = Named<QAction>(other.menuItem);
      // Both sides are booleans, so this fails for a missing mark as well as for an extra one. In
      // the Polski1 row the right side is true for Polski1 alone.
      EXPECT_EQ(item->isChecked(), item == Named<QAction>(row.item)) << item->objectName().toStdString();
    }
    for (QComboBox* list : {Named<QComboBox>("ComboBox1"), Named<QComboBox>("ComboBox2")}) {
      EXPECT_EQ(list->count(), kUnitCount);
      EXPECT_EQ(list->currentText(), "mm");
    }
    EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "1");
    EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1");
    EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "5000");
    EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), results);
  }
}

// English is already in effect here. Edit2 falling from 50 back to 1 shows that the switch ran
// again instead of being skipped as no change.
TEST_F(LanguageSwitchTest, ChoosingTheLanguageInEffectAppliesItAgain) {
  RetypeField(Named<QLineEdit>("Edit2"), "50");
  ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>("English1"));
  EXPECT_TRUE(Named<QAction>("English1")->isChecked());
  EXPECT_FALSE(Named<QAction>("Deutsch1")->isChecked());
  EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1");
  EXPECT_EQ(form->windowTitle(), "Modellers Tarvenix V" TARVENIX_VERSION "    English");
}

// The user picks with the keyboard: each Down selects the next unit.
void PickUnit(QComboBox* list, int unit) {
  // The click gives the list the focus but also opens its popup. Escape closes that, so the keys
  // below go to the list itself.
  QTest::mouseClick(list, Qt::LeftButton);
  if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
  // Home selects index 0, which makes `unit` the number of Down presses: 4 ends on ft, 5 on yd.
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < unit; ++i) QTest::keyClick(list, Qt::Key_Down);
}

// Picks by key stand for the user, while the refill on a language switch changes the selection
// from code. Only the former may change a hint.
TEST_F(LanguageSwitchTest, UnitListHintFollowsUserPicksOnly) {
  EXPECT_EQ(HintOf(*Named<QComboBox>("ComboBox1")), "");
  PickUnit(Named<QComboBox>("ComboBox1"), 4);
  EXPECT_EQ(Named<QComboBox>("ComboBox1")->currentText(), "ft");
  EXPECT_EQ(HintOf(*Named<QComboBox>("ComboBox1")), "feet");
  EXPECT_EQ(Named<QComboBox>("ComboBox1")->toolTip(), "feet");
  ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>("Deutsch1"));
  EXPECT_EQ(Named<QComboBox>("ComboBox1")->currentText(), "mm");
  // The selection went back to mm, yet the hint is neither cleared nor translated; it turns to
  // "Fuß" only with the next pick.
  EXPECT_EQ(HintOf(*Named<QComboBox>("ComboBox1")), "feet");
  PickUnit(Named<QComboBox>("ComboBox1"), 4);
  EXPECT_EQ(HintOf(*Named<QComboBox>("ComboBox1")), "Fuß");
  PickUnit(Named<QComboBox>("ComboBox2"), 5);
  EXPECT_EQ(HintOf(*Named<QComboBox>("ComboBox2")), "Yard");
  EXPECT_EQ(HintOf(*Named<QComboBox>("ComboBox1")), "Fuß");
}

// Nine switches in all. A refill that appended to the old entries would make the counts grow with
// each one.
TEST_F(LanguageSwitchTest, ManySwitchesKeepEveryUnitInEachList) {
  for (int round = 0; round < 3; ++round) {
    for (QAction* item : {Named<QAction>("Polski1"), Named<QAction>("Deutsch1"), Named<QAction>("English1")})
      ChooseMenuItem(Named<QMenu>("Jzyk1"), item);
  }
  EXPECT_EQ(Named<QComboBox>("ComboBox1")->count(), kUnitCount);
  EXPECT_EQ(Named<QComboBox>("ComboBox2")->count(), kUnitCount);
  // The order matters as well as the count: the index from UnitOf must still lead to its own unit.
  EXPECT_EQ(Named<QComboBox>("ComboBox2")->itemText(UnitOf("yd")), "yd");
}

}  // namespace
}  // namespace tarvenix::testing
