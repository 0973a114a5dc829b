// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the banner opens its link only when the button goes up over the
// picture, and a double click opens it once.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

using BannerClickTest = MainWindowTest;

struct ReleaseCase {
  const char* what;
  QPoint (*releaseAt)(const QWidget& image);  // in the picture's coordinates
  bool opens;
};

const ReleaseCase kReleaseCases[] = {
    {"released where pressed", [](const QWidget& i) { return i.rect().center(); }, true},
    {"released on the picture's last pixel", [](const QWidget& i) { return i.rect().bottomRight(); }, true},
    {"dragged off to the left", [](const QWidget&) { return QPoint(-3, 5); }, false},
    {"dragged off below the panel", [](const QWidget& i) { return QPoint(5, i.height() + 40); }, false},
    {"dragged off to the right", [](const QWidget& i) { return QPoint(i.width(), 5); }, false},
};

TEST_F(BannerClickTest, OpensTheLinkOnlyWhenReleasedOverThePicture) {
  ASSERT_FALSE(Named<QLabel>("Image1")->rect().isEmpty());
  for (const ReleaseCase& c : kReleaseCases) {
    const UrlCatcher browser;
    const QPoint pressAt = Named<QLabel>("Image1")->rect().center();
    QTest::mousePress(Named<QLabel>("Image1"), Qt::LeftButton, {}, pressAt);
    QTest::mouseMove(Named<QLabel>("Image1"), c.releaseAt(*Named<QLabel>("Image1")));
    QTest::mouseRelease(Named<QLabel>("Image1"), Qt::LeftButton, {}, c.releaseAt(*Named<QLabel>("Image1")));
    EXPECT_EQ(browser.Opened().size(), c.opens ? 1 : 0) << c.what;
  }
}

// A double click opens the link once. The clicks go through the window, so
// Qt turns the second press into a double click as it does for a real mouse;
// a click well after it opens the link again.
TEST_F(BannerClickTest, ADoubleClickOpensTheLinkOnce) {
  QLabel* image = Named<QLabel>("Image1");
  QWindow* window = form->windowHandle();
  ASSERT_TRUE(window);
  const QPoint at = window->mapFromGlobal(image->mapToGlobal(image->rect().center()));
  const UrlCatcher browser;
  QTest::mouseDClick(window, Qt::LeftButton, {}, at);
  EXPECT_EQ(browser.Opened().size(), 1);
  QTest::mouseClick(window, Qt::LeftButton, {}, at, 2 * QApplication::doubleClickInterval());
  EXPECT_EQ(browser.Opened().size(), 2);
}

}  // namespace
}  // namespace tarvenix::testing
