// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar shows the hint of what the pointer rests on, or of the
// highlighted menu item.

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "main_window_fixture.h"
#include "widgets/component_properties.h"

namespace tarvenix::testing {
namespace {

using HintTest = MainWindowTest;

TEST_F(HintTest, ToolbarButtonsShowTheirHintAsTooltipAndInTheStatusBar) {
  const std::pair<QAction*, const char*> buttons[] = {
      {Named<QAction>("ToolButton5"), "New Values"}, {Named<QAction>("ToolButton1"), "Calculate"},
      {Named<QAction>("ToolButton2"), "Print"},      {Named<QAction>("ToolButton4"), "Save to file"},
      {Named<QAction>("ToolButton3"), "Clear"},
  };
  for (const auto& [button, hint] : buttons) {
    // An action has no place on screen; the pointer needs the button the toolbar made for it.
    QWidget* face = Named<QToolBar>("ToolBar1")->widgetForAction(button);
    PointAt(face);
    EXPECT_EQ(StatusText(), hint);
    EXPECT_EQ(face->toolTip(), hint);
  }
  // Moving on to a control without a hint must empty the status bar, not leave "Clear" standing.
  PointAt(Named<QPlainTextEdit>("Memo1"));
  EXPECT_EQ(StatusText(), "");
}

TEST_F(HintTest, ControlWithoutHintShowsThatOfTheNearestEnclosingControl) {
  PointAt(Named<QPlainTextEdit>("Memo4"));
  EXPECT_EQ(StatusText(), "");
  // Memo1 has no hint of its own and takes this one from the group around it. Label1 still shows
  // nothing afterwards, so the hint stays within the group.
  SetHint(*Named<QGroupBox>("GroupBox2"), "values group");
  PointAt(Named<QPlainTextEdit>("Memo1"));
  EXPECT_EQ(StatusText(), "values group");
  PointAt(Named<QLabel>("Label1"));
  EXPECT_EQ(StatusText(), "");
}

TEST_F(HintTest, UnitListShowsItsLongUnitNameOnceTheUserPickedOne) {
  PointAt(Named<QComboBox>("ComboBox2"));
  EXPECT_EQ(StatusText(), "");
  // Down moves the choice from millimetres to centimetres. The new hint must appear at once,
  // without the pointer moving, and still be there when the pointer comes back.
  QTest::keyClick(Named<QComboBox>("ComboBox2"), Qt::Key_Down);
  EXPECT_EQ(StatusText(), "centimetres");  // the pointer still rests on the list
  PointAt(Named<QLineEdit>("Edit1"));
  EXPECT_EQ(StatusText(), "");
  PointAt(Named<QComboBox>("ComboBox2"));
  EXPECT_EQ(StatusText(), "centimetres");
}

TEST_F(HintTest, BannerShowsItsHintInTheStatusBarOnly) {
  // Gives the label an area for the pointer to rest on.
  Named<QLabel>("Image1")->setGeometry(10, 5, 200, 50);
  SetHint(*Named<QLabel>("Image1"), "https://example.org/banner");
  PointAt(Named<QLabel>("Image1"));
  EXPECT_EQ(StatusText(), "https://example.org/banner");
  // Unlike the toolbar buttons, the banner must not repeat its hint as a tooltip.
  EXPECT_EQ(Named<QLabel>("Image1")->toolTip(), "");
}

TEST_F(HintTest, HighlightedMenuItemsShowTheirHintAndClosingTheMenuEmptiesIt) {
  HighlightMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Przelicz1"));
  EXPECT_EQ(StatusText(), "Calculate");
  // The menu is still open from the step before, so moving the pointer within it is enough to
  // highlight another item. actionGeometry is in the menu's own coordinates, as mouseMove expects.
  QTest::mouseMove(Named<QMenu>("Opcje1"), Named<QMenu>("Opcje1")->actionGeometry(Named<QAction>("Wyczy1")).center());
  EXPECT_EQ(StatusText(), "Clear");
  QTest::keyClick(Named<QMenu>("Opcje1"), Qt::Key_Escape);
  EXPECT_EQ(StatusText(), "");
  // The language items have no hint, so highlighting one leaves the status bar empty.
  HighlightMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>("Polski1"));
  EXPECT_EQ(StatusText(), "");
  QTest::keyClick(Named<QMenu>("Jzyk1"), Qt::Key_Escape);
  EXPECT_EQ(StatusText(), "");
}

}  // namespace
}  // namespace tarvenix::testing
