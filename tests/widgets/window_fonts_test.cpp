// SPDX-License-Identifier: GPL-3.0-or-later
// Windows built under the window font get it while they are built; windows
// made afterwards (dialogs, message boxes) get the platform's font again.

#include "widgets/window_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <optional>

namespace tarvenix {
namespace {

// The classic family where it is installed, else the close one by its own
// name, so that the face drawn is the one asked for.
TEST(ClassicSansFont, IsDrawnWithTheFamilyItAsksFor) {
  const bool classicInstalled =
      QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive);
  for (const bool bold : {false, true}) {
    const QFont font = ClassicSansFont(kListFontPixels, bold);
    EXPECT_EQ(font.family(), classicInstalled ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.pixelSize(), kListFontPixels);
    EXPECT_EQ(font.bold(), bold);
    if (QFontDatabase::families().contains(font.family())) EXPECT_EQ(QFontInfo(font).family(), font.family());
  }
}

TEST(ApplicationFontScope, LendsTheWindowFontWhileBuildingAndGivesThePlatformFontBack) {
  const QFont platform = QApplication::font();
  const QFont window = ClassicSansFont(kWindowFontPixels);
  ASSERT_NE(platform, window);
  std::optional<ApplicationFontScope> building(std::in_place, window);
  QWidget built;
  built.setFont(window);
  auto* field = new QLineEdit(&built);
  EXPECT_EQ(QApplication::font(), window);
  building.reset();
  EXPECT_EQ(QApplication::font(), platform);
  EXPECT_EQ(field->font(), window);
  EXPECT_EQ(QWidget().font(), platform);
}

}  // namespace
}  // namespace tarvenix
