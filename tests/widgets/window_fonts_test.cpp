// SPDX-License-Identifier: GPL-3.0-or-later
// Windows built under the window font get it while they are built; windows
// made afterwards (dialogs, message boxes) get the platform's font again.

#include "widgets/window_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <optional>

namespace tarvenix {
namespace {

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
