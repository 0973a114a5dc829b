// SPDX-License-Identifier: GPL-3.0-or-later
// The Scale menu: where it sits, its texts and letters in each language, its
// hints, and what picking a scale and Reverse the ratio do to the scale fields.

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include "core/named_scales.h"
#include "lang/languages.h"
#include "lang/scale_menu_texts.h"
#include "lang/scale_question_texts.h"
#include "main_window_fixture.h"
#include "widgets/component_properties.h"

namespace tarvenix::testing {
namespace {

// Looks its menus, entries and scale fields up by object name at the time of the call and keeps no
// pointers, so a test can call form->selectLanguage() and go on using the same helpers. A test
// puts the fields into a known state, works the menu through PickScale or ChooseMenuItem, then
// reads the fields, texts or hints back. Rows of NamedScales tie it together: Row turns a scale's
// name into its row, ScaleItem turns the row into the menu entry, and the row's family gives the
// submenu.
class ScaleMenuTest : public MainWindowTest {
 protected:
  QMenu* ScaleMenu() const { return Named<QMenu>(kScaleMenu); }
  QMenu* FamilyMenu(ScaleFamily family) const {
    // The enumerator's value is the index into the menu names. The tests index the language texts'
    // families the same way, so the enumerators and both tables must keep one order.
    return Named<QMenu>(kScaleFamilyMenus.at(static_cast<std::size_t>(family)));
  }
  // The byte array made here lives until the end of the full expression, so the pointer from
  // constData() is good for the lookup but must not be kept beyond it.
  QAction* ScaleItem(std::size_t row) const { return Named<QAction>(ScaleItemName(row).toLatin1().constData()); }
  QAction* Reverse() const { return Named<QAction>(kReverseRatioItem); }
  QLineEdit* Numerator() const { return Named<QLineEdit>("Edit1"); }
  QLineEdit* Denominator() const { return Named<QLineEdit>("Edit2"); }

  // Opens the Scale menu with the mouse, then `family`'s submenu, and clicks
  // the entry of NamedScales[row].
  void PickScale(std::size_t row) {
    // The family comes from the scale's own row, so an entry that sits in the other submenu would
    // not be found under the pointer.
    QMenu* family = FamilyMenu(NamedScales[row].family);
    ChooseMenuItem(ScaleMenu(), family->menuAction());
    // The entry's geometry is used for the mouse only once the submenu is on screen. As this is an
    // ASSERT inside a helper, a failure leaves PickScale alone; the calling test goes on to its
    // own checks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(family));
    QTest::mouseMove(family, family->actionGeometry(ScaleItem(row)).center());
    QTest::mouseClick(family, Qt::LeftButton, {}, family->actionGeometry(ScaleItem(row)).center());
  }

  std::size_t Row(std::string_view name) const {
    // The lookup gives a pointer into NamedScales, and its distance from the first element is the
    // row. The name must therefore be one the table knows.
    return static_cast<std::size_t>(NamedScaleByName(name) - NamedScales.data());
  }
};

// The letter a caption marks with "&", in lower case.
QChar MenuLetter(const QString& caption) {
  // The second condition covers a caption that ends in "&": no character follows, so the result is
  // a null QChar, the same as for a caption without "&". "&OO" gives "o".
  const qsizetype at = caption.indexOf(u'&');
  return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

TEST_F(ScaleMenuTest, SitsBetweenOptionsAndLanguageWithALetterOfItsOwnInEveryLanguage) {
  // The loop names the language in its messages and mostly uses EXPECT, so one wrong text does not
  // hide those of the languages after it.
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    QStringList names;
    QList<QChar> letters;
    for (QAction* entry : Named<QMenuBar>("MainMenu1")->actions()) {
      // An entry that opens a menu is known by the menu's object name, a plain entry by its own.
      // Object names stay the same across languages, so one list serves for the whole loop.
      names << (entry->menu() != nullptr ? entry->menu()->objectName() : entry->objectName());
      letters << MenuLetter(entry->text());
    }
    EXPECT_EQ(names, QStringList({"Opcje1", kScaleMenu, "NotationMenu", "Jzyk1", "Oprogramie1"})) << language.name;
    const ScaleMenuTexts& texts = TextsOf(language.index).scaleMenu;
    EXPECT_EQ(ScaleMenu()->title(), QString::fromUtf8(texts.title.caption)) << language.name;
    // Position 1 is the Scale menu in the order checked above. A null letter has to stop the test
    // first, because counting it would only count captions without a letter.
    ASSERT_FALSE(letters.at(1).isNull()) << language.name;
    // A count of 1 means the Scale menu's letter is found on itself alone. The other menus are not
    // compared with one another here.
    EXPECT_EQ(letters.count(letters.at(1)), 1) << language.name << " letter " << letters.at(1).toLatin1();
    for (const ScaleFamily family : {ScaleFamily::kRailway, ScaleFamily::kKitsAndFigures}) {
      const ScaleMenuText& text = texts.families.at(static_cast<std::size_t>(family));
      EXPECT_EQ(FamilyMenu(family)->title(), QString::fromUtf8(text.caption));
      EXPECT_EQ(HintOf(*FamilyMenu(family)->menuAction()), QString::fromUtf8(text.hint));
    }
    EXPECT_EQ(Reverse()->text(), QString::fromUtf8(texts.reverse.caption));
    EXPECT_EQ(HintOf(*Reverse()), QString::fromUtf8(texts.reverse.hint));
  }
}

TEST_F(ScaleMenuTest, ShowsEveryNamedScaleWithItsRatioInItsFamily) {
  // The name with its menu letter, then the ratio after a tab: Qt's menus
  // show it in a column of its own.
  EXPECT_EQ(ScaleItem(Row("H0"))->text(), "&H0\t1:87");
  // The ratio 1:76.2 is shown with a decimal point because no other language has been selected in
  // this test. The same entry reads "1:76,2" in German.
  EXPECT_EQ(ScaleItem(Row("OO"))->text(), "&OO\t1:76.2");
  // The name used for the lookup and the name shown can differ: this scale is found as "1:72" but
  // shown as "H". It can share its letter with H0 only because the two are in different submenus.
  EXPECT_EQ(ScaleItem(Row("1:72"))->text(), "&H\t1:72");
  for (std::size_t row = 0; row < NamedScales.size(); ++row) {
    QAction* item = ScaleItem(row);
    ASSERT_NE(item, nullptr) << row;
    EXPECT_TRUE(FamilyMenu(NamedScales[row].family)->actions().contains(item)) << NamedScales[row].name;
    // The tab is part of the expected ending, so the whole ratio has to match and not just the
    // tail of a longer one.
    EXPECT_TRUE(item->text().endsWith(u'\t' + QString::fromUtf8(NamedScales[row].ratio))) << NamedScales[row].name;
  }
  const QList<QAction*> entries = ScaleMenu()->actions();
  // The size is asserted before the fixed positions below are read, so a missing entry ends the
  // test here instead of reading past the list.
  ASSERT_EQ(entries.size(), 9);
  EXPECT_TRUE(entries.at(2)->isSeparator());
  EXPECT_EQ(entries.at(3), Reverse());
  // Then the questions, Find the scale…, Scale speed…, Print scale rule… and
  // Areas and weights….
  EXPECT_TRUE(entries.at(4)->isSeparator());
  EXPECT_EQ(entries.at(5), Named<QAction>(kFindScaleItem));
  EXPECT_EQ(entries.at(6), Named<QAction>(kScaleSpeedItem));
  EXPECT_EQ(entries.at(7), Named<QAction>(kScaleRuleItem));
  EXPECT_EQ(entries.at(8), Named<QAction>(kMeasuresItem));
}

TEST_F(ScaleMenuTest, HintsShowInTheStatusBarInTheWindowsLanguage) {
  form->selectLanguage(kPolish);
  HighlightMenuItem(ScaleMenu(), Reverse());
  EXPECT_EQ(StatusText(), QString::fromUtf8(TextsOf(kPolish).scaleMenu.reverse.hint));
  QMenu* railway = FamilyMenu(ScaleFamily::kRailway);
  // Moving the pointer without a click is enough to change the hint; the click that opens the
  // submenu follows two lines down.
  QTest::mouseMove(ScaleMenu(), ScaleMenu()->actionGeometry(railway->menuAction()).center());
  EXPECT_EQ(StatusText(), QString::fromUtf8(TextsOf(kPolish).scaleMenu.families[0].hint));
  QTest::mouseClick(ScaleMenu(), Qt::LeftButton, {}, ScaleMenu()->actionGeometry(railway->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(railway));
  QTest::mouseMove(railway, railway->actionGeometry(ScaleItem(Row("OO"))).center());
  // The hint names the numbers that go into the fields, 10 and 762, where the entry itself shows
  // the ratio 1:76,2.
  EXPECT_EQ(StatusText(), "Ustaw skalę 10 / 762");
  // The first Escape is for the submenu and the second for the Scale menu, so that no popup is
  // left open when the test ends.
  QTest::keyClick(railway, Qt::Key_Escape);
  QTest::keyClick(ScaleMenu(), Qt::Key_Escape);
}

TEST_F(ScaleMenuTest, PickingAScaleWritesItsNumbersAndLeavesTheFocusWhereItWas) {
  for (const char* name : {"H0", "OO", "G", "H0 (3.5 mm/ft)", "1:700"}) {
    const NamedScale& scale = NamedScales[Row(name)];
    // An empty field keeps the focus: its exit rule does not run.
    Denominator()->setFocus();
    Denominator()->clear();
    // Neither an empty denominator nor a zero numerator is what a pick should leave, so text left
    // from the round before cannot pass for the picked scale.
    Numerator()->setText("0");
    PickScale(Row(name));
    EXPECT_EQ(Numerator()->text(), QString::number(scale.numerator)) << name;
    EXPECT_EQ(Denominator()->text(), QString::number(scale.denominator)) << name;
    EXPECT_TRUE(Denominator()->hasFocus()) << name;
  }
}

TEST_F(ScaleMenuTest, ReverseSwapsTheFieldsTextsAsTheyAre) {
  // The focus is put outside both scale fields, so the swap is seen without either field being
  // left. The last check shows that Reverse does not take the focus.
  Named<QPlainTextEdit>("Memo1")->setFocus();
  // "007" would come back as "7" if the swap went through a number, and the empty text would have
  // no number at all. Both must arrive unchanged on the other side.
  Numerator()->setText("007");
  Denominator()->setText("");
  ChooseMenuItem(ScaleMenu(), Reverse());
  EXPECT_EQ(Numerator()->text(), "");
  EXPECT_EQ(Denominator()->text(), "007");
  EXPECT_TRUE(Named<QPlainTextEdit>("Memo1")->hasFocus());
}

TEST_F(ScaleMenuTest, AReversedH0RunTurnsModelLengthsBackToFullSize) {
  Named<QPlainTextEdit>("Memo1")->setPlainText("229.885");
  // "h0" in lower case has to find the 1:87 scale as well. Reversed, the fields hold 87 / 1, and
  // 229.885 × 87 = 19999.995, the rounded model length of 20 m turned back.
  PickScale(Row("h0"));
  ChooseMenuItem(ScaleMenu(), Reverse());
  Named<QAction>("Przelicz1")->trigger();
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), "***** Skala 87 / 1 *****\n229.885 mm = 19999.995 mm");
}

TEST_F(ScaleMenuTest, ALanguageSwitchResetsTheFieldsButKeepsTheMenu) {
  // Picking OO first puts 10 and 762 into the fields, so the 1 and 1 read after the switch can
  // only come from the reset.
  PickScale(Row("OO"));
  form->selectLanguage(kGerman);
  EXPECT_EQ(Numerator()->text(), "1");
  EXPECT_EQ(Denominator()->text(), "1");
  EXPECT_EQ(ScaleItem(Row("OO"))->text(), "Spur &00\t1:76,2");
  EXPECT_EQ(HintOf(*ScaleItem(Row("OO"))), "Maßstab 10 / 762 einsetzen");
  // The second pick shows that the entry still sets its scale after its text and hint have been
  // changed to German.
  PickScale(Row("OO"));
  EXPECT_EQ(Numerator()->text(), "10");
  EXPECT_EQ(Denominator()->text(), "762");
}

// The menu letters Qt's menus go by: one for every entry of a submenu, no two
// alike, in every language.
TEST_F(ScaleMenuTest, EveryEntryHasALetterOfItsOwnInItsSubmenuInEveryLanguage) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    for (const ScaleFamily family : {ScaleFamily::kRailway, ScaleFamily::kKitsAndFigures}) {
      QList<int> letters;
      for (QAction* entry : FamilyMenu(family)->actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(entry->text());
        EXPECT_FALSE(letter.isEmpty()) << language.name << ": no menu letter in " << entry->text().toStdString();
        // An empty sequence has no key to compare. Skipping it lets the loop report the remaining
        // entries too.
        if (letter.isEmpty()) continue;
        // The mnemonic is a key together with Alt; key() drops the modifier, leaving just the
        // letter to compare.
        EXPECT_FALSE(letters.contains(letter[0].key()))
            << language.name << ": a second entry with the letter of " << entry->text().toStdString();
        letters << letter[0].key();
      }
    }
  }
}

// Typing an entry's letter in its open submenu picks it: the scale fields get
// the numbers of the scale found by its name.
TEST_F(ScaleMenuTest, TypingAnEntrysLetterPicksItsScaleInEveryLanguage) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    for (const NamedScale& scale : NamedScales) {
      QAction* item = ScaleItem(Row(scale.name));
      const QKeySequence letter = QKeySequence::mnemonic(item->text());
      ASSERT_FALSE(letter.isEmpty()) << language.name << ": " << item->text().toStdString();
      // Both fields go back to 1 before each key press, so the numbers of the scale before cannot
      // pass for this one's.
      Numerator()->setText("1");
      Denominator()->setText("1");
      QMenu* family = FamilyMenu(scale.family);
      ChooseMenuItem(ScaleMenu(), family->menuAction());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(family));
      // The letter goes to the open submenu without Alt, which is how a menu that is already open
      // takes it.
      QTest::keyClick(family, static_cast<Qt::Key>(letter[0].key()));
      EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
          << language.name << ": " << scale.name;
      EXPECT_EQ(Numerator()->text(), QString::number(scale.numerator)) << language.name << ": " << scale.name;
      EXPECT_EQ(Denominator()->text(), QString::number(scale.denominator)) << language.name << ": " << scale.name;
    }
  }
}

// What an entry shows: the name with the menu letter underlined, and after
// the tab the ratio.
QString ShownName(const QAction& item) { return item.text().section(u'\t', 0, 0).remove(u'&'); }
// Takes what follows the first tab, so "Spur &00\t1:76,2" gives "1:76,2" and a text without a tab
// gives an empty string.
QString ShownRatio(const QAction& item) { return item.text().section(u'\t', 1); }

TEST_F(ScaleMenuTest, GermanAndPolishShowTheirOwnNamesAndDecimalCommas) {
  struct Case {
    LanguageIndex language;
    // The name the scale is looked up by, which stays English; the two fields after it are what
    // the menu should show, in UTF-8.
    const char* scale;
    const char* name;
    const char* ratio;
  };
  for (const Case& c : {
           // The cases cover a translated prefix, a translated country, the digit 0 in place of
           // the English letter O, and a comma inside a name as well as in a ratio.
           Case{kGerman, "Gauge 1", "Spur 1", "1:32"},
           Case{kGerman, "N (Japan)", "Spur N (Japan)", "1:150"},
           Case{kGerman, "N (Britain)", "Spur N (Großbritannien)", "1:148"},
           Case{kGerman, "O (America)", "Spur 0 (Amerika)", "1:48"},
           Case{kGerman, "O (Europe)", "Spur 0 (Europa)", "1:45"},
           Case{kGerman, "O (Britain)", "Spur 0 (Großbritannien)", "1:43,543"},
           Case{kGerman, "H0 (3.5 mm/ft)", "H0 (3,5 mm/Fuß)", "1:87,086"},
           Case{kGerman, "G", "Spur G", "1:22,5"},
           Case{kPolish, "N (Japan)", "Skala N (Japonia)", "1:150"},
           Case{kPolish, "O (Britain)", "Skala 0 (Wielka Brytania)", "1:43,543"},
           Case{kPolish, "Gauge 1", "Skala 1", "1:32"},
           Case{kPolish, "OO", "Skala 00", "1:76,2"},
           Case{kEnglish, "Gauge 1", "Gauge 1", "1:32"},
           Case{kEnglish, "O (Britain)", "O (Britain)", "1:43.543"},
       }) {
    form->selectLanguage(c.language);
    const QAction& item = *ScaleItem(Row(c.scale));
    EXPECT_EQ(ShownName(item), QString::fromUtf8(c.name)) << c.scale;
    EXPECT_EQ(ShownRatio(item), QString::fromUtf8(c.ratio)) << c.scale;
  }
  // No ratio with a decimal point where the window writes "25,4 mm".
  for (const LanguageIndex language : {kGerman, kPolish}) {
    form->selectLanguage(language);
    for (const NamedScale& scale : NamedScales) {
      // A copy, because remove() below changes the string in place.
      QString ratio = ShownRatio(*ScaleItem(Row(scale.name)));
      EXPECT_FALSE(ratio.contains(u'.')) << ratio.toStdString();
      // Without their decimal signs both sides must be equal: "1:76,2" and "1:76.2" both become
      // "1:762". A translation may change the sign but not the digits.
      EXPECT_EQ(ratio.remove(u','), QString::fromUtf8(scale.ratio).remove(u'.')) << scale.name;
    }
  }
}

// A screen reader hears the name and the ratio with a blank between them,
// without the "&" of the menu letter or the tab that lines the ratios up, and
// can press the entry.
TEST_F(ScaleMenuTest, ScreenReadersHearNameAndRatio) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    for (const ScaleFamily family : {ScaleFamily::kRailway, ScaleFamily::kKitsAndFigures}) {
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(FamilyMenu(family));
      ASSERT_NE(menu, nullptr);
      // Children and actions are compared by the same index below, so their numbers must agree
      // first.
      ASSERT_EQ(menu->childCount(), FamilyMenu(family)->actions().size());
      for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* entry = menu->child(i);
        ASSERT_NE(entry, nullptr);
        const QAction& item = *FamilyMenu(family)->actions().at(i);
        EXPECT_EQ(entry->text(QAccessible::Name), ShownName(item) + u' ' + ShownRatio(item)) << language.name;
        EXPECT_EQ(entry->role(), QAccessible::MenuItem);
        EXPECT_EQ(entry->text(QAccessible::Description), HintOf(item));
        EXPECT_EQ(entry->parent()->object(), FamilyMenu(family));
        // The way back from entry to index must agree with the way there; the press at the end of
        // the test relies on this order.
        EXPECT_EQ(menu->indexOfChild(entry), i);
      }
    }
  }
  form->selectLanguage(kGerman);
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(FamilyMenu(ScaleFamily::kRailway));
  QAccessibleInterface* gauge1 =
      menu->child(static_cast<int>(FamilyMenu(ScaleFamily::kRailway)->actions().indexOf(ScaleItem(Row("Gauge 1")))));
  EXPECT_EQ(gauge1->text(QAccessible::Name), "Spur 1 1:32");
  ASSERT_NE(gauge1->actionInterface(), nullptr);
  // The entry is pressed through the accessibility interface without the menu being opened. The
  // denominator changes from the 1 set by the language switch to 32, which shows that the press
  // took effect.
  gauge1->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Numerator()->text(), "1");
  EXPECT_EQ(Denominator()->text(), "32");
}

}  // namespace
}  // namespace tarvenix::testing
