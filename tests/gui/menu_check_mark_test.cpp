// SPDX-License-Identifier: GPL-3.0-or-later
// The language in effect shows a check mark in the Language menu, beside
// the item's picture, and the other items show none.

#include <QImage>
#include <QSet>
#include <QTest>

#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

using MenuCheckMarkTest = MainWindowTest;

// The part of an item's face at its right end where the mark goes, inside
// the menu's frame.
QImage MarkColumn(QMenu* menu, QAction* item) {
  const QImage face = menu->grab().toImage();
  const QRect row = menu->actionGeometry(item);
  return face.copy(QRect(row.right() - 22, row.top() + 2, 18, row.height() - 4));
}

int ColourCount(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours.size();
}

TEST_F(MenuCheckMarkTest, OnlyTheLanguageInEffectShowsACheckMark) {
  for (QAction* chosen : {Named<QAction>("Polski1"), Named<QAction>("Deutsch1"), Named<QAction>("English1")}) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), chosen);
    // Opened with the pointer on the menu's title, so no item is highlighted.
    QTest::mouseClick(Named<QMenuBar>("MainMenu1"), Qt::LeftButton, {},
                      Named<QMenuBar>("MainMenu1")->actionGeometry(Named<QMenu>("Jzyk1")->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Named<QMenu>("Jzyk1")));
    for (QAction* item : {Named<QAction>("Deutsch1"), Named<QAction>("English1"), Named<QAction>("Polski1")}) {
      const int colours = ColourCount(MarkColumn(Named<QMenu>("Jzyk1"), item));
      if (item == chosen) {
        EXPECT_GT(colours, 2) << item->objectName().toStdString();
      } else {
        EXPECT_EQ(colours, 1) << item->objectName().toStdString();
      }
    }
    Named<QMenu>("Jzyk1")->close();
  }
}

}  // namespace
}  // namespace tarvenix::testing
