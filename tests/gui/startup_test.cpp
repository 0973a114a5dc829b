// SPDX-License-Identifier: GPL-3.0-or-later
// The main window right after start-up: English texts, default selections,
// the caret in the input list, every component under its name, the layout.

#include <QApplication>
#include <QMetaObject>
#include <QToolButton>

#include "core/units.h"
#include "lang/language.h"
#include "lang/languages.h"
#include "main_window_fixture.h"
#include "tarvenix_version.h"
#include "widgets/component_lookup.h"
#include "widgets/svg_icon.h"

namespace tarvenix::testing {
namespace {

using StartupTest = MainWindowTest;

// These checks pin the state of a window nobody has touched yet, so nothing is typed or clicked
// before them. A changed default elsewhere in the program shows up here first.
TEST_F(StartupTest, ShowsEnglishWithDefaultSettingsAndTheCaretInTheInputList) {
  // The three pieces are joined into one literal when compiled, so TARVENIX_VERSION has to be a
  // string literal itself. Four blanks and the language's name close the title.
  EXPECT_EQ(form->windowTitle(), "Modellers Tarvenix V" TARVENIX_VERSION "    English");
  EXPECT_EQ(CurrentLanguage, kEnglish);
  // The three checks together show that the selection is exclusive among these items: English1 is
  // on while the other two are off.
  EXPECT_TRUE(Named<QAction>("English1")->isChecked());
  EXPECT_FALSE(Named<QAction>("Deutsch1")->isChecked());
  EXPECT_FALSE(Named<QAction>("Polski1")->isChecked());
  for (QComboBox* list : {Named<QComboBox>("ComboBox1"), Named<QComboBox>("ComboBox2")}) {
    // Both lists offer the full set of units and start on mm. With 1 in both scale fields, the
    // defaults describe a conversion from mm to mm at 1 to 1.
    EXPECT_EQ(list->count(), kUnitCount);
    EXPECT_EQ(list->currentText(), "mm");
  }
  EXPECT_EQ(Named<QLineEdit>("Edit1")->text(), "1");
  EXPECT_EQ(Named<QLineEdit>("Edit2")->text(), "1");
  // QApplication::focusWidget() gives null when no widget of the program has the focus, so this
  // also fails if the window never became active.
  EXPECT_EQ(QApplication::focusWidget(), Named<QPlainTextEdit>("Memo1"));
  EXPECT_EQ(StatusText(), "");
  // The first line carries a decimal comma even though the language is English; the text is
  // compared as it stands, without any number formatting.
  EXPECT_EQ(Lines(Named<QPlainTextEdit>("Memo3")->toPlainText()).front(), "1 inch = 25,4 mm");
  EXPECT_EQ(Lines(Named<QPlainTextEdit>("Memo4")->toPlainText()).size(), 10);
  EXPECT_TRUE(Named<QTimer>("Timer1")->isActive());
}

// Name as the translation table and the program know it, and the kind it must be.
// Every picture of the window, its menus and the about box comes as drawn
// when the program was built: starting reads no SVG file.
TEST_F(StartupTest, DrawsNoSvgPictureWhileStarting) {
  // The count of zero is asked for at a device pixel ratio of 1 only. Another ratio ends the test
  // here, before the count is read.
  ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
  // The counter is read before the icons are queried, so the lines below cannot add to it. They
  // show in turn that zero drawings does not simply mean that the pictures are absent.
  EXPECT_EQ(SvgPicturesDrawnNow(), 0);
  EXPECT_FALSE(form->windowIcon().isNull());
  EXPECT_FALSE(Named<QAction>("ToolButton1")->icon().isNull());
}

// The kind is matched through QObject::inherits, so the name of a base class would pass as well. A
// class inside a namespace must be written with its namespace, as in "tarvenix::CaptionPanel".
struct NamedComponent {
  const char* name;
  const char* kind;
};

// The toolbar's entries are listed as QAction, not QToolButton, because the names belong to the
// actions and not to the widgets the toolbar makes for them. Renaming a component means changing
// its row here too.
constexpr NamedComponent kComponents[] = {
    {"Panel1", "tarvenix::CaptionPanel"},
    {"Image1", "QLabel"},
    {"Panel3", "tarvenix::CaptionPanel"},
    {"GroupBox1", "QGroupBox"},
    {"Label1", "QLabel"},
    {"ComboBox1", "QComboBox"},
    {"GroupBox3", "QGroupBox"},
    {"Label2", "QLabel"},
    {"ComboBox2", "QComboBox"},
    {"GroupBox4", "QGroupBox"},
    {"Label3", "QLabel"},
    {"Edit1", "QLineEdit"},
    {"Label4", "QLabel"},
    {"Edit2", "QLineEdit"},
    {"CoolBar1", "QFrame"},
    {"ToolBar1", "QToolBar"},
    {"ToolButton1", "QAction"},
    {"ToolButton2", "QAction"},
    {"ToolButton3", "QAction"},
    {"ToolButton4", "QAction"},
    {"ToolButton5", "QAction"},
    {"ToolButton6", "QAction"},
    {"ToolButton7", "QAction"},
    {"ToolButton8", "QAction"},
    {"GroupBox2", "QGroupBox"},
    {"Memo1", "QPlainTextEdit"},
    {"Memo2", "QPlainTextEdit"},
    {"GroupBox5", "QGroupBox"},
    {"Memo3", "QPlainTextEdit"},
    {"Memo4", "QPlainTextEdit"},
    {"StatusBar1", "QStatusBar"},
    {"MainMenu1", "QMenuBar"},
    {"Opcje1", "QMenu"},
    {"Nowewartoci1", "QAction"},
    {"Przelicz1", "QAction"},
    {"Drukuj1", "QAction"},
    {"Zapiszdopliku1", "QAction"},
    {"Wyczy1", "QAction"},
    {"Jzyk1", "QMenu"},
    {"Deutsch1", "QAction"},
    {"English1", "QAction"},
    {"Polski1", "QAction"},
    {"Oprogramie1", "QAction"},
    {"Timer1", "QTimer"},
    {"SaveDialog1", "tarvenix::TSaveDialog"},
};

TEST_F(StartupTest, EveryComponentIsOwnedByTheWindowUnderItsName) {
  for (const NamedComponent& component : kComponents) {
    // The result is held as a plain QObject because the table mixes widgets, menus, actions, a
    // timer and a dialog.
    const QObject* found = FindComponent(*form, QLatin1String(component.name));
    // A missing component has to end the test, since the next line dereferences the pointer. A
    // wrong kind is only noted, and the loop goes on to the next row.
    ASSERT_NE(found, nullptr) << component.name;
    EXPECT_TRUE(found->inherits(component.kind)) << component.name << " is " << found->metaObject()->className();
  }
}

// Separators are actions with names of their own, so they take a slot in the order just as buttons
// do.
struct ToolBarSlot {
  const char* name;
  bool separator;
};

// The order is that of the toolbar, not of the numbers: five buttons, with separators after
// ToolButton5, after ToolButton1 and after ToolButton4.
constexpr ToolBarSlot kToolBarSlots[] = {
    {"ToolButton5", false}, {"ToolButton8", true},  {"ToolButton1", false}, {"ToolButton7", true},
    {"ToolButton2", false}, {"ToolButton4", false}, {"ToolButton6", true},  {"ToolButton3", false},
};

TEST_F(StartupTest, ToolbarHoldsTheButtonsAndSeparatorsInOrderWithoutTakingTheFocus) {
  const QList<QAction*> buttons = Named<QToolBar>("ToolBar1")->actions();
  // Equal sizes are required before the loop, because the same index is used for both the actions
  // and kToolBarSlots.
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(std::size(kToolBarSlots)));
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    const ToolBarSlot& slot = kToolBarSlots[i];
    EXPECT_EQ(buttons[i]->objectName(), slot.name);
    EXPECT_EQ(buttons[i]->isSeparator(), slot.separator) << slot.name;
    // The remaining checks concern a picture and a focus policy, which matter for real buttons
    // only.
    if (slot.separator) continue;
    EXPECT_FALSE(buttons[i]->icon().isNull()) << slot.name;
    // The focus policy belongs to the widget the toolbar made for the action, not to the action.
    // With NoFocus, a click on a button leaves the caret in the field where the user was typing.
    EXPECT_EQ(Named<QToolBar>("ToolBar1")->widgetForAction(buttons[i])->focusPolicy(), Qt::NoFocus) << slot.name;
  }
  EXPECT_EQ(Named<QToolBar>("ToolBar1")->iconSize(), QSize(36, 36));
}

TEST_F(StartupTest, MenusHoldTheirItemsInOrder) {
  const QList<QAction*> bar = Named<QMenuBar>("MainMenu1")->actions();
  // The Scale menu sits between Options and Language (scale_menu_test.cpp),
  // the Notation menu after it (notation_test.cpp).
  ASSERT_EQ(bar.size(), 5);
  // A menu bar lists actions, so a menu appears there as its menuAction(). The last entry,
  // Oprogramie1, is compared directly because it is an action without a submenu.
  EXPECT_EQ(bar[0], Named<QMenu>("Opcje1")->menuAction());
  EXPECT_EQ(bar[1], Named<QMenu>("ScaleMenu")->menuAction());
  EXPECT_EQ(bar[2], Named<QMenu>("NotationMenu")->menuAction());
  EXPECT_EQ(bar[3], Named<QMenu>("Jzyk1")->menuAction());
  EXPECT_EQ(bar[4], Named<QAction>("Oprogramie1"));
  // The lists compare pointer by pointer and in order, so an extra item or a separator in the menu
  // fails as well as a swapped one.
  EXPECT_EQ(Named<QMenu>("Opcje1")->actions(),
            (QList<QAction*>{Named<QAction>("Nowewartoci1"), Named<QAction>("Przelicz1"), Named<QAction>("Drukuj1"),
                             Named<QAction>("Zapiszdopliku1"), Named<QAction>("Wyczy1")}));
  // One item per language row, in row order: German, English, Polish first.
  QList<QAction*> languageItems;
  // The expected items come from the Languages table itself, so a new language row is demanded in
  // the menu without a change here. The fixed check of the first three guards the order of the
  // table.
  for (const Language& language : Languages) languageItems.append(Named<QAction>(language.menuItem));
  EXPECT_EQ(Named<QMenu>("Jzyk1")->actions(), languageItems);
  EXPECT_EQ(languageItems.mid(0, 3),
            (QList<QAction*>{Named<QAction>("Deutsch1"), Named<QAction>("English1"), Named<QAction>("Polski1")}));
  EXPECT_EQ(Named<QMenu>("Opcje1")->title(), "&Options");
  EXPECT_EQ(Named<QAction>("Oprogramie1")->text(), "&About");
  for (QAction* item : Named<QMenu>("Jzyk1")->actions()) EXPECT_TRUE(item->isCheckable());
}

// Zero stands for "not checked" in the position too, but only when x and y are both 0.
struct Geometry {
  const char* name;
  QRect rect;  // a width or height of 0 is not checked
};

// Label1 is checked for its position only, GroupBox1 for its width only. Panel3 has its position
// (0, 75) and its height of 70 checked; its y equals the height of Panel1.
constexpr Geometry kLayout[] = {
    {"Label1", {16, 30, 0, 0}},     {"ComboBox1", {76, 28, 67, 0}}, {"Label2", {16, 30, 0, 0}},
    {"ComboBox2", {76, 28, 65, 0}}, {"Label3", {28, 14, 0, 0}},     {"Edit1", {32, 36, 39, 0}},
    {"Label4", {74, 38, 0, 0}},     {"Edit2", {82, 36, 43, 0}},     {"Panel1", {0, 0, 0, 75}},
    {"Panel3", {0, 75, 0, 70}},     {"GroupBox1", {0, 0, 214, 0}},  {"GroupBox3", {0, 0, 200, 0}},
    {"Memo1", {0, 0, 165, 0}},      {"GroupBox5", {0, 0, 351, 0}},  {"Memo3", {0, 0, 0, 78}},
};

TEST_F(StartupTest, ControlsSitWhereTheLayoutPutsThem) {
  for (const Geometry& expected : kLayout) {
    // qobject_cast passes null through and gives null for an object that is no widget, so the one
    // check below covers both a missing component and one of the wrong sort.
    const auto* widget = qobject_cast<const QWidget*>(FindComponent(*form, QLatin1String(expected.name)));
    ASSERT_NE(widget, nullptr) << expected.name;
    const QRect& want = expected.rect;
    // One coordinate other than 0 is enough to compare both: for Panel3 the x of 0 is checked
    // along with the y of 75.
    if (want.x() != 0 || want.y() != 0) {
      EXPECT_EQ(widget->pos(), want.topLeft()) << expected.name;
    }
    if (want.width() != 0) {
      EXPECT_EQ(widget->width(), want.width()) << expected.name;
    }
    if (want.height() != 0) {
      EXPECT_EQ(widget->height(), want.height()) << expected.name;
    }
  }
  // This width is compared with the central widget rather than with a number, so it holds for
  // whatever size the window opens at.
  EXPECT_EQ(Named<CaptionPanel>("Panel1")->width(), form->centralWidget()->width());
  EXPECT_EQ(Named<CaptionPanel>("Panel1")->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo4")->palette().color(QPalette::Base), QColor(0, 0, 128));
  EXPECT_TRUE(Named<QPlainTextEdit>("Memo4")->font().bold());
  // pixelSize() gives -1 for a font sized in points, so this also demands that the size was set in
  // pixels.
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->font().pixelSize(), 13);
  EXPECT_TRUE(Named<QPlainTextEdit>("Memo2")->isReadOnly());
  EXPECT_FALSE(Named<QPlainTextEdit>("Memo1")->isReadOnly());
}

}  // namespace
}  // namespace tarvenix::testing
