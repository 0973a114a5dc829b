// SPDX-License-Identifier: GPL-3.0-or-later
// The Notation menu: Modeller notation (Ctrl+M) and Inch fractions, off at
// every start and kept across a language switch; Calculate reading labels,
// feet and inches as the tool does; the status bar's note on skipped lines;
// and the keys of the input list: ".", the keypad's decimal key, and the
// desktop's editing keys.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <functional>

#include "core/units.h"
#include "field_typing.h"
#include "lang/languages.h"
#include "lang/notation_texts.h"
#include "main_window_fixture.h"
#include "widgets/component_properties.h"

namespace tarvenix::testing {
namespace {

// Drives the main window through its real menus, keys and fields, then reads back the input list,
// the results list and the status bar. The fixture's helpers find each widget by object name at
// every call, fill in the units and the scale, and run a calculation on emptied results. Most
// tests walk a table of cases inside one window, so the notation, units, scale and clipboard left
// by one case are still there for the next. Each case therefore has to set whatever it depends on
// before it types or calculates.
class NotationTest : public MainWindowTest {
 protected:
  QPlainTextEdit* Input() const { return Named<QPlainTextEdit>("Memo1"); }
  QPlainTextEdit* Results() const { return Named<QPlainTextEdit>("Memo2"); }
  QAction* Modeller() const { return Named<QAction>(kModellerNotationItem); }
  // The denominator picks the item by its generated object name. The temporary byte array behind
  // constData() lives until the whole expression ends, so the pointer stays valid during the
  // lookup.
  QAction* Fraction(unsigned denominator) const {
    return FindComponentAs<QAction>(*form, InchFractionItemName(denominator).toLatin1().constData());
  }

  // Both names must be known units, because the lookup's result is dereferenced unchecked. That
  // result is used directly as a combo box row, so the boxes must list the units in the order the
  // lookup counts them.
  void SetUnits(std::string_view from, std::string_view to) {
    Named<QComboBox>("ComboBox1")->setCurrentIndex(*UnitByName(from));
    Named<QComboBox>("ComboBox2")->setCurrentIndex(*UnitByName(to));
  }
  void SetScale(const char* numerator, const char* denominator) {
    RetypeField(Named<QLineEdit>("Edit1"), numerator);
    RetypeField(Named<QLineEdit>("Edit2"), denominator);
  }
  // Types `lines` into the emptied input list, one key a character, Enter
  // between lines.
  void TypeLines(const QStringList& lines) {
    // An empty `lines` still empties the list and clicks into it, which the paste test uses to get
    // a clean target. The click goes to the viewport because a scroll area takes its mouse events
    // there.
    Input()->clear();
    QTest::mouseClick(Input()->viewport(), Qt::LeftButton);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(Input(), Qt::Key_Return);
      QTest::keyClicks(Input(), lines[i]);
    }
  }
  // Runs Calculate on an emptied results list and gives its lines.
  QStringList Calculate() {
    // Emptying first makes the returned lines those of this run alone, with the header at index 0.
    // The text is read as soon as calculate() returns, so this suits short inputs; the long run
    // waits on the event loop instead.
    Results()->clear();
    form->calculate();
    return Lines(Results()->toPlainText());
  }
};

TEST_F(NotationTest, MenuFollowsScaleAndBothSettingsStartOff) {
  QStringList menus;
  for (const QAction* entry : Named<QMenuBar>("MainMenu1")->actions()) {
    // An entry that opens a menu is identified by the menu's object name, any other entry by its
    // own.
    menus << (entry->menu() != nullptr ? entry->menu()->objectName() : entry->objectName());
  }
  EXPECT_EQ(menus, QStringList({"Opcje1", "ScaleMenu", kNotationMenu, "Jzyk1", "Oprogramie1"}));
  EXPECT_TRUE(Modeller()->isCheckable());
  EXPECT_FALSE(Modeller()->isChecked());
  EXPECT_EQ(Modeller()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  EXPECT_TRUE(Named<QAction>(kInchFractionOffItem)->isChecked());
  QStringList fractions;
  for (const QAction* item : Named<QMenu>(kInchFractionsMenu)->actions()) {
    // Removing the mnemonic mark and collapsing the spaces lets the numbers be compared without
    // the column spacing, so "4   1/16" is compared as "4 1/16". The check below leaves out the
    // first entry and expects the eight denominators from 2 to 256.
    if (!item->isSeparator()) fractions << item->text().remove(u'&').simplified();
  }
  EXPECT_EQ(fractions.mid(1),
            QStringList({"1 1/2", "2 1/4", "3 1/8", "4 1/16", "5 1/32", "6 1/64", "7 1/128", "8 1/256"}));
}

// The texts of each language, with menu letters of their own in every menu
// they are in; the settings stay as they were across the switch.
TEST_F(NotationTest, TextsFollowTheLanguageAndTheSettingsStay) {
  // Both settings are moved away from their starting state, so a language switch that reset them
  // would show up in the checks below.
  Modeller()->trigger();
  Fraction(64)->trigger();
  for (const Language& language : Languages) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(language.menuItem));
    const NotationTexts& texts = TextsOf(language.index).notation;
    EXPECT_EQ(Named<QMenu>(kNotationMenu)->title(), QString::fromUtf8(texts.title.caption));
    EXPECT_EQ(Modeller()->text(), QString::fromUtf8(texts.modeller.caption));
    EXPECT_EQ(HintOf(*Modeller()), QString::fromUtf8(texts.modeller.hint));
    EXPECT_EQ(Named<QMenu>(kInchFractionsMenu)->title(), QString::fromUtf8(texts.fractions.caption));
    EXPECT_EQ(Named<QAction>(kInchFractionOffItem)->text(), QString::fromUtf8(texts.off.caption));
    // The hint is one text for all denominators, with a placeholder that takes the number.
    EXPECT_EQ(HintOf(*Fraction(64)), QString::fromUtf8(texts.fractionHint).arg(64));
    EXPECT_TRUE(Modeller()->isChecked()) << language.menuItem;
    EXPECT_TRUE(Fraction(64)->isChecked()) << language.menuItem;
    for (const QWidget* menu :
         {static_cast<QWidget*>(Named<QMenuBar>("MainMenu1")), static_cast<QWidget*>(Named<QMenu>(kNotationMenu)),
          static_cast<QWidget*>(Named<QMenu>(kInchFractionsMenu))}) {
      // A fresh set for each menu: two entries may share a letter as long as they are in different
      // menus.
      QSet<QChar> letters;
      for (const QAction* entry : menu->actions()) {
        const QString text = entry->menu() != nullptr ? entry->menu()->title() : entry->text();
        const qsizetype amp = text.indexOf(u'&');
        // Entries without a mnemonic cannot clash. For the others the letter is the character
        // right after the mark, lowered because mnemonics ignore case.
        if (entry->isSeparator() || amp < 0) continue;
        const QChar letter = text.at(amp + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << language.menuItem << " " << text.toStdString();
        letters.insert(letter);
      }
    }
  }
}

// Screen readers hear the entries' names and whether they are checked.
TEST_F(NotationTest, ScreenReadersHearNamesAndCheckedStates) {
  Fraction(16)->trigger();
  Modeller()->trigger();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Named<QMenu>(kNotationMenu));
  ASSERT_NE(menu, nullptr);
  bool found = false;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    if (item->text(QAccessible::Name) != QStringLiteral("Modeller notation")) continue;
    // Without this flag the test would pass when no entry bears the name, since the loop would
    // then check nothing.
    found = true;
    EXPECT_TRUE(item->state().checkable);
    EXPECT_TRUE(item->state().checked);
  }
  EXPECT_TRUE(found);
  QAccessibleInterface* fractions = QAccessible::queryAccessibleInterface(Named<QMenu>(kInchFractionsMenu));
  ASSERT_NE(fractions, nullptr);
  // Gathering every checked entry, not just looking at 1/16, also proves that no other fraction
  // and not the off item is checked at the same time.
  QStringList checked;
  for (int i = 0; i < fractions->childCount(); ++i) {
    if (fractions->child(i)->state().checked) checked << fractions->child(i)->text(QAccessible::Name);
  }
  EXPECT_EQ(checked, QStringList({"4   1/16"}));
}

TEST_F(NotationTest, CtrlMSwitchesModellerNotationWhereverTheFocusIs) {
  for (QWidget* field : {static_cast<QWidget*>(Input()), static_cast<QWidget*>(Named<QLineEdit>("Edit1"))}) {
    // The known text shows that the shortcut puts neither a letter nor a line break into the list.
    // The setting carries over between the two fields, so the first pass switches it on and the
    // second switches it off.
    Retype(Input(), "12");
    const bool was = Modeller()->isChecked();
    QTest::keyClick(field, Qt::Key_M, Qt::ControlModifier);
    EXPECT_NE(Modeller()->isChecked(), was) << field->objectName().toStdString();
    EXPECT_EQ(Input()->toPlainText(), "12");
  }
}

// `typed` and `shown` are UTF-8; \xC3\x98 in the table is the letter Ø. The space after it
// matters, as a hex digit there would be read as part of the escape.
struct TypedCase {
  bool modeller;
  const char* typed;
  const char* shown;
};

const TypedCase kTypedCases[] = {
    {false, "16.5", "16.5"},
    {false, "12,5", "12.5"},
    {false, "Coach: 66 ft", "66"},
    {true, "Coach: 66 ft", "Coach: 66 ft"},
    {true, "Platform: 10' 6\"", "Platform: 10' 6\""},
    {true, "5' 6-1/2\"", "5' 6-1/2\""},
    {true, "12,5", "12.5"},
    {true, "\xC3\x98 rail: 3/64\"", "\xC3\x98 rail: 3/64\""},
};

TEST_F(NotationTest, InputListTakesEveryPrintableCharacterWhileModellerNotationIsOn) {
  for (const TypedCase& c : kTypedCases) {
    // Set before typing, because characters are accepted or dropped as they arrive. With the
    // setting off "Coach: 66 ft" leaves "66", while a comma becomes a point in either state.
    Modeller()->setChecked(c.modeller);
    TypeLines({QString::fromUtf8(c.typed)});
    EXPECT_EQ(Input()->toPlainText(), QString::fromUtf8(c.shown)) << c.typed;
  }
}

// The keypad's decimal key types "." (it types "," on some keyboards, which
// the list turns into "."); the scale fields take neither.
TEST_F(NotationTest, PointAndKeypadDecimalKeyTypeAPoint) {
  for (const bool modeller : {false, true}) {
    Modeller()->setChecked(modeller);
    for (const char* keypadText : {".", ","}) {
      TypeLines({"16"});
      const Qt::Key key = keypadText[0] == '.' ? Qt::Key_Period : Qt::Key_Comma;
      QTest::keyClick(Input(), key, Qt::KeypadModifier);
      QTest::keyClicks(Input(), "5");
      EXPECT_EQ(Input()->toPlainText(), "16.5") << keypadText << (modeller ? " modeller" : "");
    }
  }
  // Both the keypad's point and the typed one are dropped, so "8", point, ".7" ends as "87".
  RetypeField(Named<QLineEdit>("Edit1"), "8");
  QTest::keyClick(Named<QLineEdit>("Edit1"), Qt::Key_Period, Qt::KeypadModifier);
  QTest::keyClicks(Named<QLineEdit>("Edit1"), ".7");
  EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "87");
}

// A `fraction` of 0 selects the off item. `from` applies only to lines without a unit of their
// own. For example, 5 ft is 60 in, / 87 = 0.6897 in, or 44.1 sixty-fourths; that rounds to 44/64
// and is shown reduced as 11/16. Likewise 480' 6" is 5766 in, / 87 = 66.276 in, which is 5 ft
// 6.276 in and, to 1/16, 5 ft 6 1/4 in.
struct RunCase {
  const char* what;
  bool modeller;
  unsigned fraction;
  std::string_view from;
  std::string_view to;
  QStringList typed;
  QStringList results;  // after the header
};

// H0 is 1 / 87. 66 ft = 792 in, / 87 = 9.1034... in, 582.6/64: 9 7/64 in;
// 10' 6" = 126 in = 3200.4 mm, / 87 = 36.786 mm.
const RunCase kRunCases[] = {
    {"a label and feet, to 1/64 in", true, 64, "mm", "in", {"Coach: 66 ft"}, {"Coach: 66 ft = 9 7/64 in"}},
    {"feet and inches, in mm", true, 0, "mm", "mm", {"Platform: 10' 6\""}, {"Platform: 10' 6\" = 36.786 mm"}},
    {"a line without a unit takes the input unit",
     true,
     0,
     "ft",
     "in",
     {"66", "5' 6-1/2\"", "3/64\"", "120 m"},
     {"66 ft = 9.103 in", "5' 6-1/2\" = 0.764 in", "3/64\" = 0.001 in", "120 m = 54.304 in"}},
    {"fractions with Modeller notation off",
     false,
     64,
     "ft",
     "in",
     {"66", "-0", "5"},
     {"66 ft = 9 7/64 in", "-0 ft = 0 in", "5 ft = 11/16 in"}},
    {"fractions leave metric results alone", false, 2, "in", "mm", {"12.5"}, {"12.5 in = 3.649 mm"}},
    {"feet and inches in feet", true, 16, "mm", "ft", {"Mast: 480' 6\""}, {"Mast: 480' 6\" = 5 ft 6 1/4 in"}},
};

TEST_F(NotationTest, CalculateReadsEachLineAsTheToolDoes) {
  SetScale("1", "87");
  for (const RunCase& c : kRunCases) {
    Modeller()->setChecked(c.modeller);
    (c.fraction == 0 ? Named<QAction>(kInchFractionOffItem) : Fraction(c.fraction))->setChecked(true);
    SetUnits(c.from, c.to);
    // Setting the text directly bypasses the typing filter, so each case reaches Calculate exactly
    // as written.
    Input()->setPlainText(c.typed.join(u'\n'));
    const QStringList lines = Calculate();
    // value() gives an empty string when there are no lines, so a run without output fails here
    // instead of stopping on a bad index.
    EXPECT_EQ(lines.value(0), "***** Skala 1 / 87 *****") << c.what;
    EXPECT_EQ(lines.mid(1), c.results) << c.what;
  }
}

// A plain number gives exactly the line it gives with Modeller notation off.
TEST_F(NotationTest, PlainNumberLinesGiveTodaysLines) {
  SetScale("7", "300");
  SetUnits("cm", "yd");
  Input()->setPlainText("5000\n12.5\n  7\n5.\n.\n-0\n+3e2\n1e6000\n0.0005\nabc\n\n1.2.3");
  Modeller()->setChecked(false);
  const QStringList plain = Calculate();
  Modeller()->setChecked(true);
  EXPECT_EQ(Calculate(), plain);
  // Two empty results would also be equal, so the size is pinned: the header and nine result lines
  // from the twelve input lines.
  ASSERT_EQ(plain.size(), 10);
}

// Empty lines are not counted as skipped. The pointer to the menu appears when the setting is off
// and a skipped line, such as "Coach: 66 ft", could be read with it on; "abc" alone does not bring
// it up.
struct SkippedCase {
  bool modeller;
  QStringList input;
  QString note;  // empty: the status bar keeps what it showed
};

const SkippedCase kSkippedCases[] = {
    {false, {"5", "", "abc"}, "Skipped 1 line that is not a value"},
    {false,
     {"Coach: 66 ft", "5", "abc"},
     "Skipped 2 lines that are not values (Notation > Modeller notation reads them)"},
    {true, {"Coach: 66 ft", "5", "abc", "x: y"}, "Skipped 2 lines that are not values"},
    {true, {"5", "", "6 ft"}, ""},
};

TEST_F(NotationTest, StatusBarCountsTheSkippedLines) {
  for (const SkippedCase& c : kSkippedCases) {
    Modeller()->setChecked(c.modeller);
    Input()->setPlainText(c.input.join(u'\n'));
    // A marker text tells a status bar left alone from one that was cleared or rewritten.
    form->displayHint(QStringLiteral("before"));
    Calculate();
    EXPECT_EQ(StatusText(), c.note.isEmpty() ? QStringLiteral("before") : c.note) << c.input.join(u'|').toStdString();
  }
}

TEST_F(NotationTest, SkippedLinesNoteSpeaksTheLanguage) {
  ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>("Polski1"));
  // Five lines, because Polish uses another noun form after five ("wierszy") than after two, so
  // the count must select the right plural.
  Input()->setPlainText("a\nb\nc\nd\ne");
  Calculate();
  EXPECT_EQ(StatusText(), QStringLiteral("Pominięto 5 wierszy, które nie są wartościami"));
}

// A long run of labelled lines steps through the event loop and ends with
// every result line.
TEST_F(NotationTest, LongModellerRunGoesOnBetweenEvents) {
  Modeller()->setChecked(true);
  QStringList lines;
  // The feet run from 0 to 39. The last line has 59999 % 40 = 39, and 39' 6" is 474 in, or 12039.6
  // mm. The test sets neither scale nor units, so that result rests on the ones the window starts
  // with.
  for (int i = 0; i < 60000; ++i) lines << QStringLiteral("Part %1: %2' 6\"").arg(i).arg(i % 40);
  Input()->setPlainText(lines.join(u'\n'));
  Results()->clear();
  ClickToolButton(Named<QAction>("ToolButton1"));
  // 60001 is the header plus one line for each input line. Waiting must process events, since the
  // run continues from them.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Results()->document()->blockCount() == 60001; }, 60000));
  EXPECT_EQ(Results()->document()->lastBlock().text(), "Part 59999: 39' 6\" = 12039.600 mm");
}

// `expected` is the field's whole text afterwards, starting from "12" with the cursor at its end.
struct EditingCase {
  const char* what;
  std::function<void(QWidget*)> keys;
  const char* expected;
};

void Press(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(field, key, modifiers);
}

// The clipboard holds "45" before each case.
const EditingCase kEditingCases[] = {
    {"Ctrl+V pastes", [](QWidget* f) { Press(f, Qt::Key_V, Qt::ControlModifier); }, "1245"},
    {"Ctrl+A, Ctrl+X cuts everything",
     [](QWidget* f) {
       Press(f, Qt::Key_A, Qt::ControlModifier);
       Press(f, Qt::Key_X, Qt::ControlModifier);
     },
     ""},
    {"Ctrl+A, Ctrl+C copies, Ctrl+V pastes it back",
     [](QWidget* f) {
       Press(f, Qt::Key_A, Qt::ControlModifier);
       Press(f, Qt::Key_C, Qt::ControlModifier);
       // End drops the selection. Otherwise the paste would replace the selected "12" with itself
       // and the field would still read "12".
       Press(f, Qt::Key_End);
       Press(f, Qt::Key_V, Qt::ControlModifier);
     },
     "1212"},
    {"Ctrl+Z undoes a paste",
     [](QWidget* f) {
       Press(f, Qt::Key_V, Qt::ControlModifier);
       // The paste is an undo step of its own: "45" goes and the "12" from before it stays.
       Press(f, Qt::Key_Z, Qt::ControlModifier);
     },
     "12"},
    {"Shift+Insert pastes", [](QWidget* f) { Press(f, Qt::Key_Insert, Qt::ShiftModifier); }, "1245"},
};

// The field must be one of these two kinds, as the second cast is not checked.
QString TextOfField(QWidget* field) {
  if (auto* list = qobject_cast<QPlainTextEdit*>(field)) return list->toPlainText();
  return qobject_cast<QLineEdit*>(field)->text();
}

TEST_F(NotationTest, DesktopEditingKeysWorkInTheInputListAndTheScaleFields) {
  for (QWidget* field : {static_cast<QWidget*>(Input()), static_cast<QWidget*>(Named<QLineEdit>("Edit1")),
                         static_cast<QWidget*>(Named<QLineEdit>("Edit2"))}) {
    for (const EditingCase& c : kEditingCases) {
      // Set anew for each case, because the cut and copy cases leave "12" on the clipboard.
      QApplication::clipboard()->setText("45");
      RetypeField(field, "12");
      c.keys(field);
      QApplication::processEvents();
      EXPECT_EQ(TextOfField(field), c.expected) << field->objectName().toStdString() << ": " << c.what;
    }
  }
}

// Ctrl+V into a scale field pastes digits only; Shift+Insert pastes anything,
// as it always did. Into the input list Ctrl+V pastes a copied cutting list.
TEST_F(NotationTest, PastesPassTheFieldsRules) {
  QApplication::clipboard()->setText("-5");
  RetypeField(Named<QLineEdit>("Edit2"), "1");
  Press(Named<QLineEdit>("Edit2"), Qt::Key_V, Qt::ControlModifier);
  // The paste is refused as a whole; dropping just the minus sign would have given "15".
  EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1");
  Press(Named<QLineEdit>("Edit2"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1-5");
  const QString list = QString::fromUtf8("Hull: 120 m\nMast \xC3\x98: 5' 6\"\nDeck: 3/64\"");
  QApplication::clipboard()->setText(list);
  TypeLines({});
  Press(Input(), Qt::Key_V, Qt::ControlModifier);
  // Modeller notation is off here, yet labels and marks arrive intact, so the typing filter does
  // not apply to this paste. The wait allows for text that is inserted over several events.
  ASSERT_TRUE(QTest::qWaitFor([this, &list] { return Input()->toPlainText() == list; }));
}

TEST_F(NotationTest, CtrlVOfALineTooLongIsRefused) {
  QApplication::clipboard()->setText(QString(20000, u'7'));
  TypeLines({"1"});
  Press(Input(), Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  // The line is refused outright, not cut to a permitted length. The status bar must then say
  // something, though its wording is left open.
  EXPECT_EQ(Input()->toPlainText(), "1");
  EXPECT_FALSE(StatusText().isEmpty());
}

}  // namespace
}  // namespace tarvenix::testing
