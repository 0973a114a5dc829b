// SPDX-License-Identifier: GPL-3.0-or-later
// The translator on a small window of its own: entries of each kind reach
// the components that have the property, lookups ignore the case of A to Z,
// malformed entries are skipped.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>

#include "lang/languages.h"
#include "lang/translator.h"
#include "tarvenix_version.h"
#include "widgets/caption_panel.h"
#include "widgets/component_lookup.h"
#include "widgets/component_properties.h"
#include "widgets/new_component.h"
#include "widgets/save_dialog.h"

namespace tarvenix::testing {
namespace {

// A window with one component of each kind the translation table names.
class TranslatorTest : public ::testing::Test {
 public:
  // The label is built before its namesake, so a lookup that ignores case meets two matches and
  // has to settle on this one. The names are the keys the translation entries use.
  TranslatorTest() {
    window.setObjectName("TestForm");
    panel = NewComponent<CaptionPanel>(&window, "Panel1");
    group = NewComponent<QGroupBox>(panel, "GroupBox1");
    label = NewComponent<QLabel>(group, "Label1");
    edit = NewComponent<QLineEdit>(group, "Edit1");
    list = NewComponent<QComboBox>(group, "ComboBox1");
    toolBar = NewComponent<QToolBar>(&window, "ToolBar1");
    button = NewComponent<QAction>(toolBar, "ToolButton1");
    // Being the tool bar's child does not put an action on the bar; addAction does. The menu and
    // its item below need the same second step.
    toolBar->addAction(button);
    menuBar = NewComponent<QMenuBar>(&window, "MainMenu1");
    menu = NewComponent<QMenu>(menuBar, "Opcje1");
    menuBar->addMenu(menu);
    item = NewComponent<QAction>(menu, "Przelicz1");
    menu->addAction(item);
    dialog = NewComponent<TSaveDialog>(&window, "SaveDialog1");
    // A starting filter unlike the one the entries set, so an entry that changed nothing would
    // show as a failure.
    dialog->setFilter("none");
    // A second "Label1" built later, elsewhere in the window.
    laterLabel = NewComponent<QLabel>(&window, "LABEL1");
  }

  // Held by value, so every test gets a new window with its fixture and no text carries over from
  // one test to the next.
  QWidget window;
  CaptionPanel* panel;
  QGroupBox* group;
  QLabel* label;
  QLineEdit* edit;
  QComboBox* list;
  QToolBar* toolBar;
  QAction* button;
  QMenuBar* menuBar;
  QMenu* menu;
  QAction* item;
  TSaveDialog* dialog;
  QLabel* laterLabel;
};

// The head is what the call returns; the rest is what it leaves behind in the text passed to it.
struct SplitCase {
  const char* text;
  char separator;
  const char* head;
  const char* rest;
};

// The first two rows follow one entry through both cuts: ":" splits off the kind C, then "="
// splits GroupBox2 from "Give values:". The colon at the end of the caption survives because only
// the first separator counts. Without a separator the whole text is the head and nothing remains.
constexpr SplitCase kSplits[] = {
    {"C:GroupBox2=Give values:", ':', "C", "GroupBox2=Give values:"},
    {"GroupBox2=Give values:", '=', "GroupBox2", "Give values:"},
    {"no separator", ':', "no separator", ""},
    {":leading", ':', "", "leading"},
    {"trailing=", '=', "trailing", ""},
    {"", ':', "", ""},
};

TEST_F(TranslatorTest, SplitOffCutsAtTheFirstSeparator) {
  for (const SplitCase& c : kSplits) {
    // A fresh copy for each row, since SplitOff shortens the string it is given.
    QString text = c.text;
    EXPECT_EQ(SplitOff(text, QLatin1Char(c.separator)), c.head) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

struct PropertyCase {
  const char* component;
  const char* property;
  bool published;
};

// The rows pair what a kind has with what it lacks: a label has a Caption but no Text, an edit
// field the reverse, and of these kinds only the save dialog has a Filter.
constexpr PropertyCase kProperties[] = {
    {"Panel1", "Caption", true},      {"Panel1", "Hint", true},          {"Panel1", "Text", false},
    {"GroupBox1", "Caption", true},   {"GroupBox1", "Filter", false},    {"Label1", "Caption", true},
    {"Label1", "Text", false},        {"Edit1", "Text", true},           {"Edit1", "Hint", true},
    {"Edit1", "Caption", false},      {"ToolBar1", "Caption", true},     {"ToolBar1", "Hint", true},
    {"ToolButton1", "Caption", true}, {"ToolButton1", "Hint", true},     {"ToolButton1", "Text", false},
    {"Opcje1", "Caption", true},      {"Opcje1", "Filter", false},       {"Przelicz1", "Hint", true},
    {"Przelicz1", "Filter", false},   {"MainMenu1", "Caption", false},   {"MainMenu1", "Filter", false},
    {"SaveDialog1", "Filter", true},  {"SaveDialog1", "Caption", false},
};

TEST_F(TranslatorTest, EachKindHasItsOwnProperties) {
  for (const PropertyCase& c : kProperties) {
    const QObject* component = FindComponent(window, QLatin1String(c.component));
    // Stops the test here, because the next check dereferences the pointer.
    ASSERT_NE(component, nullptr) << c.component;
    EXPECT_EQ(IsPublishedProp(*component, QString::fromLatin1(c.property)), c.published)
        << c.component << "." << c.property;
  }
}

// Each row brings its own getter, as the kinds keep their texts in different places. It takes the
// fixture as an argument because the table exists before any fixture does.
struct EntryCase {
  const char* entry;
  std::function<QString(TranslatorTest&)> read;
  const char* expected;
};

const EntryCase kEntries[] = {
    {"C:Panel1=Banner", [](TranslatorTest& t) { return t.panel->caption(); }, "Banner"},
    {"C:GroupBox1=Give values:", [](TranslatorTest& t) { return t.group->title(); }, "Give values:"},
    {"C:label1=unit:", [](TranslatorTest& t) { return t.label->text(); }, "unit:"},
    {"H:LABEL1=a hint", [](TranslatorTest& t) { return HintOf(*t.label); }, "a hint"},
    {"T:Edit1=1", [](TranslatorTest& t) { return t.edit->text(); }, "1"},
    {"C:ToolButton1=ToolButton1", [](TranslatorTest& t) { return t.button->text(); }, "ToolButton1"},
    {"H:ToolButton1=Calculate", [](TranslatorTest& t) { return t.button->toolTip(); }, "Calculate"},
    {"C:Opcje1=&Options", [](TranslatorTest& t) { return t.menu->title(); }, "&Options"},
    {"H:Przelicz1=Calculate", [](TranslatorTest& t) { return HintOf(*t.item); }, "Calculate"},
    {"F:SaveDialog1=*.txt|*.txt", [](TranslatorTest& t) { return t.dialog->filter(); }, "*.txt|*.txt"},
    // Skipped: no ":" or no "=", a lower-case or long kind, a property the kind lacks.
    {"Label1=x", [](TranslatorTest& t) { return t.label->text(); }, ""},
    {"C:Label1", [](TranslatorTest& t) { return t.label->text(); }, ""},
    {"C:Label1=", [](TranslatorTest& t) { return t.label->text(); }, ""},
    {"c:Label1=x", [](TranslatorTest& t) { return t.label->text(); }, ""},
    {"CC:Label1=x", [](TranslatorTest& t) { return t.label->text(); }, ""},
    {"T:Label1=x", [](TranslatorTest& t) { return t.label->text(); }, ""},
    {"F:Opcje1=*.txt|*.txt", [](TranslatorTest& t) { return t.menu->title(); }, ""},
    {"C:Nothing1=x", [](TranslatorTest& t) { return t.label->text(); }, ""},
};

TEST_F(TranslatorTest, EntriesReachTheComponentsThatHaveTheProperty) {
  for (const EntryCase& c : kEntries) {
    Translator translator(window, "English");
    // All rows share one window. Without this reset the "unit:" of an earlier row would still
    // stand when the skipped entries expect an empty label.
    label->clear();
    // The same for the menu: "&Options" from its caption entry would otherwise fail the later
    // filter entry, which expects an empty title.
    menu->setTitle("");
    translator.applyEntry(c.entry);
    EXPECT_EQ(c.read(*this), c.expected) << c.entry;
    // This label is not reset between rows, so a stray write to it would keep failing from that
    // row on.
    EXPECT_EQ(laterLabel->text(), "") << c.entry << ": only the first match changes";
  }
}

TEST_F(TranslatorTest, ApplyLanguageSetsTheCaptionAndSkipsMissingComponents) {
  Translator translator(window, "");
  EXPECT_EQ(translator.languageName(), "TestForm");
  // The Polish row also has entries for components this window lacks, such as Oprogramie1; they
  // must not keep the others from being applied.
  translator.applyLanguage(kPolish);
  // The version macro is a string literal that the compiler joins to its neighbours, so the
  // expected caption follows the version by itself.
  EXPECT_EQ(window.windowTitle(), "Modelarski Tarvenix  V" TARVENIX_VERSION "    Polski");
  EXPECT_EQ(label->text(), "jednostka:");
  EXPECT_EQ(group->title(), "Dane wejściowe:");
  EXPECT_EQ(HintOf(*button), "Przelicz");
  EXPECT_EQ(item->text(), "Przelicz");
  EXPECT_EQ(menu->title(), "&Opcje");
  EXPECT_EQ(edit->text(), "1");
  EXPECT_EQ(dialog->filter(), "*.txt|*.txt");
}

struct NameCase {
  const char* a;
  const char* b;
  bool same;
};

// "@" and "`" differ by the same single bit as "A" and "a", so folding by that bit alone would
// wrongly make them equal. The accented pair stays different because only A to Z fold, and
// "Memo10" shows that a common beginning is not a match.
constexpr NameCase kNames[] = {
    {"Memo1", "memo1", true}, {"MEMO1", "Memo1", true},          {"Memo1", "Memo2", false}, {"Memo1", "Memo10", false},
    {"Jzyk1", "JZYK1", true}, {"\xc3\x84x", "\xc3\xa4x", false}, {"a", "A", true},          {"@", "`", false},
};

TEST_F(TranslatorTest, NamesCompareWithoutRegardToTheCaseOfAToZ) {
  for (const NameCase& c : kNames) {
    EXPECT_EQ(SameComponentName(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " / " << c.b;
  }
  // Both labels match this spelling; the one built first is the answer.
  EXPECT_EQ(FindComponent(window, "label1"), label);
  EXPECT_EQ(FindComponent(window, "saveDIALOG1"), dialog);
  // The search covers what is inside the window, not the window itself, so its own name finds
  // nothing.
  EXPECT_EQ(FindComponent(window, "TestForm"), nullptr);
}

}  // namespace
}  // namespace tarvenix::testing
