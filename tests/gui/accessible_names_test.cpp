// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads: every control of the main window and the
// about box has a name of its own in the language in effect, and the banner
// and the maker's link can be pressed; every window carries the program icon.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "banners/banner_slots.h"
#include "core/units.h"
#include "lang/language.h"
#include "main_window_fixture.h"
#include "ui/window/program_icon.h"

namespace tarvenix::testing {
namespace {

using AccessibleNamesTest = MainWindowTest;

QString AccessibleText(QObject* control, QAccessible::Text text) {
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
  return described != nullptr ? described->text(text) : QString();
}

// The controls a user reaches with the keyboard, the pointer or a screen
// reader's review: the toolbar buttons by their faces.
QList<QWidget*> Controls(MainWindow& form) {
  QList<QWidget*> controls;
  for (const char* name : {"ComboBox1", "ComboBox2", "Edit1", "Edit2", "Memo1", "Memo2", "Memo3", "Memo4", "Image1"}) {
    controls << FindComponentAs<QWidget>(form, name);
  }
  auto* toolBar = FindComponentAs<QToolBar>(form, "ToolBar1");
  for (const char* name : {"ToolButton5", "ToolButton1", "ToolButton2", "ToolButton4", "ToolButton3"}) {
    controls << toolBar->widgetForAction(FindComponentAs<QAction>(form, name));
  }
  return controls;
}

// Names such as "ToolButton5" or "Memo1" are the window's inner names.
bool LooksLikeComponentName(const QString& name) {
  static const QRegularExpression component(QStringLiteral("^[A-Za-z]+[0-9]+$"));
  return component.match(name).hasMatch();
}

struct LanguageNames {
  const char* item;
  const char* inputUnit;
  const char* outputUnit;
  const char* calculate;
};

const LanguageNames kLanguages[] = {
    {"Deutsch1", "Eingabeeinheit", "Ausgabeeinheit", "Berechnen"},
    {"Polski1", "Jednostka wejściowa", "Jednostka wyjściowa", "Przelicz"},
    {"English1", "Input unit", "Output unit", "Calculate"},
};

TEST_F(AccessibleNamesTest, EveryControlHasItsOwnNameInEachLanguage) {
  QList<QStringList> namesPerLanguage;
  for (const LanguageNames& language : kLanguages) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(language.item));
    QStringList names;
    for (QWidget* control : Controls(*form)) {
      const QString name = AccessibleText(control, QAccessible::Name);
      EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
      EXPECT_FALSE(LooksLikeComponentName(name)) << name.toStdString();
      names << name;
    }
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(", ").toStdString();
    EXPECT_EQ(AccessibleText(Named<QComboBox>("ComboBox1"), QAccessible::Name), language.inputUnit);
    EXPECT_EQ(AccessibleText(Named<QComboBox>("ComboBox2"), QAccessible::Name), language.outputUnit);
    EXPECT_EQ(
        AccessibleText(Named<QToolBar>("ToolBar1")->widgetForAction(Named<QAction>("ToolButton1")), QAccessible::Name),
        language.calculate);
    namesPerLanguage << names;
  }
  // Every name changes with the language.
  for (qsizetype i = 0; i < namesPerLanguage[0].size(); ++i) {
    EXPECT_NE(namesPerLanguage[0][i], namesPerLanguage[2][i]);
    EXPECT_NE(namesPerLanguage[1][i], namesPerLanguage[2][i]);
  }
}

// The parts that hold controls: the toolbar and the groups. A screen reader
// names them when the focus enters them, so each has a name of its own in the
// language in effect; the notes group does not borrow the values group's.
TEST_F(AccessibleNamesTest, ToolbarAndGroupsHaveTheirOwnNamesInEachLanguage) {
  const struct {
    const char* item;
    const char* toolBar;
    const char* notes;
  } rows[] = {{"Deutsch1", "Werkzeugleiste", "Hinweise"},
              {"Polski1", "Pasek narzędzi", "Uwagi"},
              {"English1", "Toolbar", "Notes"}};
  for (const auto& row : rows) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(row.item));
    EXPECT_EQ(AccessibleText(Named<QToolBar>("ToolBar1"), QAccessible::Name), row.toolBar);
    EXPECT_EQ(AccessibleText(Named<QGroupBox>("GroupBox5"), QAccessible::Name), row.notes);
    QStringList names;
    for (const char* name : {"ToolBar1", "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"}) {
      names << AccessibleText(FindComponent(*form, QString::fromLatin1(name)), QAccessible::Name);
      EXPECT_FALSE(names.back().isEmpty()) << row.item << ": " << name;
      EXPECT_FALSE(LooksLikeComponentName(names.back())) << row.item << ": " << names.back().toStdString();
    }
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(", ").toStdString();
  }
}

// A unit list still tells which unit it shows, as its value.
TEST_F(AccessibleNamesTest, UnitListsKeepTheirUnitAsValue) {
  Named<QComboBox>("ComboBox2")->setCurrentIndex(UnitOf("in"));
  EXPECT_EQ(AccessibleText(Named<QComboBox>("ComboBox1"), QAccessible::Value), "mm");
  EXPECT_EQ(AccessibleText(Named<QComboBox>("ComboBox2"), QAccessible::Value), "in");
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Named<QComboBox>("ComboBox2"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::ComboBox);
  ASSERT_EQ(list->childCount(), 1);
  EXPECT_EQ(list->child(0)->object(), static_cast<QObject*>(Named<QComboBox>("ComboBox2")->view()));
}

TEST_F(AccessibleNamesTest, BannerIsALinkThatCanBePressed) {
  UrlCatcher catcher;
  form->nextBanner();
  QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(Named<QLabel>("Image1"));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->role(), QAccessible::Link);
  const QString link = BannerLink(CurrentLanguage, form->bannerSlot());
  EXPECT_EQ(banner->text(QAccessible::Description), link);
  QAccessibleActionInterface* actions = banner->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(catcher.Opened(), QStringList({link}));
  // The description follows the banner on show.
  form->nextBanner();
  EXPECT_EQ(banner->text(QAccessible::Description), BannerLink(CurrentLanguage, form->bannerSlot()));
}

TEST_F(AccessibleNamesTest, AboutBoxIconAndLinkAreNamedInTheLanguageInEffect) {
  const struct {
    const char* item;
    const char* icon;
    const char* link;
  } rows[] = {{"Polski1", "Ikona programu", "Strona autora"}, {"English1", "Program icon", "Maker's web site"}};
  for (const auto& row : rows) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(row.item));
    aboutBox->show();
    EXPECT_EQ(AccessibleText(AboutNamed<QLabel>("ProgramIcon"), QAccessible::Name), row.icon);
    EXPECT_EQ(AccessibleText(AboutNamed<QLabel>("Copyright"), QAccessible::Name), row.link);
    aboutBox->hide();
  }
  UrlCatcher catcher;
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(AboutNamed<QLabel>("Copyright"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->role(), QAccessible::Link);
  ASSERT_NE(link->actionInterface(), nullptr);
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(catcher.Opened(), QStringList({"https://tarvenix.example.org"}));
}

TEST_F(AccessibleNamesTest, EveryWindowShowsTheProgramIcon) {
  const QImage expected = ProgramIcon().pixmap(32, 32).toImage();
  ASSERT_FALSE(expected.isNull());
  QMessageBox box;
  QFileDialog dialog;
  for (QWidget* window : std::initializer_list<QWidget*>{form.get(), aboutBox, &box, &dialog}) {
    EXPECT_EQ(window->windowIcon().pixmap(32, 32).toImage(), expected) << window->metaObject()->className();
  }
}

}  // namespace
}  // namespace tarvenix::testing
