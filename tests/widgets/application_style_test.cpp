// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style draws the extension arrows of the menu bar and the
// toolbar as the platform style does, without loading every image plugin
// while the window is built.

#include "widgets/application_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCommonStyle>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <memory>

namespace tarvenix {
namespace {

bool ImagePluginsLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

TEST(ApplicationStyle, BuildsMenuBarAndToolBarWithoutLoadingImagePlugins) {
  if (ImagePluginsLoaded()) GTEST_SKIP() << "image plugins were loaded by an earlier test of this process";
  UseApplicationStyle();
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"));
  window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Calculate"));
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(ImagePluginsLoaded());
}

// A style chosen by the user (-style, QT_STYLE_OVERRIDE) stays the one drawn.
TEST(ApplicationStyle, KeepsTheStyleTheApplicationUses) {
  QApplication::setStyle(QStringLiteral("Windows"));
  UseApplicationStyle();
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("windows"));
}

TEST(ApplicationStyle, ArrowsAreThePlatformStylesOwn) {
  const std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("Fusion")));
  ApplicationStyle style(QStringLiteral("Fusion"));
  for (const auto standardIcon :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      QStyleOption option;
      option.direction = direction;
      const QIcon ours = style.standardIcon(standardIcon, &option);
      const QIcon theirs = platform->standardIcon(standardIcon, &option);
      ASSERT_FALSE(ours.isNull());
      EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
      for (const QSize size : theirs.availableSizes()) {
        EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << standardIcon << " " << size.width();
      }
    }
  }
}

}  // namespace
}  // namespace tarvenix
