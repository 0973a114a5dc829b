// SPDX-License-Identifier: GPL-3.0-or-later
// The banner strip of the main window: the rotation of the five slots per
// language, language switches, window resizes, the link a
// click opens and the status bar while the pointer rests on the banner.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QUrl>
#include <array>
#include <set>

#include "banners/banner_slots.h"
#include "banners/show_banner.h"
#include "lang/languages.h"
#include "main_window_fixture.h"
#include "tests/banners/banner_shown.h"
#include "widgets/component_properties.h"

namespace tarvenix::testing {
namespace {

// The banner timer is stopped; each test drives the ticks itself.
class BannerTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Named<QTimer>("Timer1")->stop();
  }

  int ShownPicture() const { return PictureShownBy(*Named<QLabel>("Image1"), *store); }
  QString ShownLink() const { return HintOf(*Named<QLabel>("Image1")); }

  // The left edge of a banner of `width` in the window as it is now.
  int CentredLeft(int width) const { return (form->frameGeometry().width() - width) / 2; }

  // Sets the slot without showing it, so the next tick shows `slot`.
  void TickTo(std::int32_t slot) {
    form->setBannerSlot((slot + kBannerSlotCount - 1) % kBannerSlotCount);
    form->nextBanner();
  }

  void ChooseLanguage(QAction* item) { ChooseMenuItem(Named<QMenu>("Jzyk1"), item); }
};

TEST_F(BannerTest, TheFirstBannerComesUpWithTheWindow) {
  EXPECT_EQ(form->bannerSlot(), 0);
  EXPECT_EQ(ShownPicture(), 5);
  EXPECT_EQ(Named<QLabel>("Image1")->parent(), Named<CaptionPanel>("Panel1"));
  EXPECT_EQ(Named<QLabel>("Image1")->geometry(), QRect(CentredLeft(486), 9, 486, 60));
  EXPECT_EQ(ShownLink(), LinkOf(kEnglish, 0));
  EXPECT_EQ(Named<QLabel>("Image1")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(store->isVisible());
}

struct Rotation {
  const char* language;
  LanguageIndex index;
  std::array<int, kBannerSlotCount> pictures;  // slots 0..4
};

const Rotation kRotations[] = {
    {"Deutsch1", kGerman, {5, 6, 2, 7, 7}},
    {"English1", kEnglish, {5, 6, 2, 7, 7}},
    {"Polski1", kPolish, {1, 2, 3, 4, 7}},
};

TEST_F(BannerTest, EachTickShowsTheNextSlotAndWrapsAfterTheFifth) {
  for (const Rotation& rotation : kRotations) {
    ChooseLanguage(Named<QAction>(rotation.language));
    form->setBannerSlot(4);
    for (int tick = 0; tick < 2 * kBannerSlotCount; ++tick) {
      form->nextBanner();
      const std::int32_t slot = tick % kBannerSlotCount;
      SCOPED_TRACE(::testing::Message() << "language " << int(rotation.index) << " slot " << slot);
      EXPECT_EQ(form->bannerSlot(), slot);
      const int picture = rotation.pictures[static_cast<std::size_t>(slot)];
      EXPECT_EQ(ShownPicture(), picture);
      EXPECT_EQ(ShownLink(), LinkOf(rotation.index, slot));
      EXPECT_EQ(Named<QLabel>("Image1")->pos(),
                BannerPosition(store->picture(picture).image.size(), form->frameGeometry().width(),
                               Named<CaptionPanel>("Panel1")->height()));
    }
  }
}

TEST_F(BannerTest, SwitchingToPolishReplacesTheBannerAtOnceAndTheRotationGoesOn) {
  TickTo(2);
  ASSERT_EQ(ShownPicture(), 2);
  ChooseLanguage(Named<QAction>("Polski1"));
  EXPECT_EQ(form->bannerSlot(), 2);
  EXPECT_EQ(ShownPicture(), 3);
  EXPECT_EQ(ShownLink(), LinkOf(kPolish, 2));
  EXPECT_EQ(Named<QLabel>("Image1")->pos(), QPoint(CentredLeft(486), 9));
  form->nextBanner();
  EXPECT_EQ(form->bannerSlot(), 3);
  EXPECT_EQ(ShownPicture(), 4);
  EXPECT_EQ(ShownLink(), LinkOf(kPolish, 3));
}

TEST_F(BannerTest, SwitchingBetweenGermanAndEnglishLeavesPictureAndLink) {
  for (std::int32_t slot = 0; slot < kBannerSlotCount; ++slot) {
    TickTo(slot);
    const int picture = ShownPicture();
    const QString link = ShownLink();
    const QRect geometry = Named<QLabel>("Image1")->geometry();
    for (QAction* language : {Named<QAction>("Deutsch1"), Named<QAction>("English1")}) {
      ChooseLanguage(language);
      EXPECT_EQ(ShownPicture(), picture) << "slot " << slot;
      EXPECT_EQ(ShownLink(), link) << "slot " << slot;
      EXPECT_EQ(Named<QLabel>("Image1")->geometry(), geometry) << "slot " << slot;
    }
  }
}

TEST_F(BannerTest, AClickOpensTheLinkOfTheSlotOnShow) {
  const UrlCatcher browser;
  QStringList expected;
  for (QAction* language : {Named<QAction>("English1"), Named<QAction>("Polski1")}) {
    ChooseLanguage(language);
    for (std::int32_t slot = 0; slot < kBannerSlotCount; ++slot) {
      TickTo(slot);
      QTest::mouseClick(Named<QLabel>("Image1"), Qt::LeftButton);
      expected.append(ShownLink());
    }
  }
  EXPECT_EQ(browser.Opened(), expected);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(BannerTest, TheStatusBarFollowsEachTickWhileThePointerRestsOnTheBanner) {
  PointAt(Named<CaptionPanel>("Panel1"));  // inside every banner picture
  for (QAction* language : {Named<QAction>("English1"), Named<QAction>("Polski1")}) {
    ChooseLanguage(language);
    PointAt(Named<CaptionPanel>("Panel1"));
    for (int tick = 0; tick < kBannerSlotCount; ++tick) {
      form->nextBanner();
      EXPECT_EQ(StatusText(), LinkOf(CurrentLanguage, form->bannerSlot())) << "slot " << form->bannerSlot();
    }
  }
  PointAt(Named<QPlainTextEdit>("Memo1"));
  EXPECT_EQ(StatusText(), "");
}

TEST_F(BannerTest, FollowsWidthChangesOfTheWindowButNotHeightChanges) {
  const QSize start = form->size();
  const QPoint before = Named<QLabel>("Image1")->pos();

  // 100 pixels wider: 50 pixels further right.
  form->resize(start.width() + 100, start.height());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() == start.width() + 100; }));
  EXPECT_EQ(Named<QLabel>("Image1")->pos(), before + QPoint(50, 0));

  // Only the height: the panel keeps its size, so nothing is placed anew,
  // not even a slot that changed meanwhile.
  form->setBannerSlot(2);
  form->resize(start.width() + 100, start.height() + 80);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->height() == start.height() + 80; }));
  EXPECT_EQ(Named<QLabel>("Image1")->pos(), before + QPoint(50, 0));
  EXPECT_EQ(ShownPicture(), 5);

  // Back to the old width: the banner of the current slot, centred again.
  form->resize(start.width(), start.height() + 80);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() == start.width(); }));
  EXPECT_EQ(ShownPicture(), 2);
  EXPECT_EQ(Named<QLabel>("Image1")->pos(), QPoint(CentredLeft(300), 16));
}

TEST_F(BannerTest, ATimerTickShowsTheNextSlot) {
  EXPECT_EQ(Named<QTimer>("Timer1")->interval(), 2500);
  Named<QTimer>("Timer1")->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->bannerSlot() == 1; }, 10000));
  EXPECT_EQ(ShownPicture(), 6);
  EXPECT_EQ(ShownLink(), LinkOf(kEnglish, 1));
}

}  // namespace
}  // namespace tarvenix::testing
