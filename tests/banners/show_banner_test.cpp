// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a slot's picture in a banner control, and the slots' links.

#include <gtest/gtest.h>

#include <QLabel>
#include <QUrl>
#include <QWidget>
#include <array>
#include <set>

#include "banners/banner_slots.h"
#include "banners/banner_store.h"
#include "banners/show_banner.h"
#include "lang/languages.h"
#include "tests/banners/banner_shown.h"
#include "widgets/component_properties.h"

namespace tarvenix::testing {
namespace {

struct Placement {
  LanguageIndex language;
  std::int32_t slot;
  std::int32_t windowWidth;
  int picture;  // Image<picture> of the store
  QPoint topLeft;
};

// With a 75 pixel high panel.
constexpr Placement kPlacements[] = {
    {kPolish, 0, 756, 1, {176, 2}},    // its bottom 2 rows cut off
    {kEnglish, 2, 756, 2, {228, 16}},  //
    {kPolish, 2, 756, 3, {135, 9}},    //
    {kPolish, 3, 756, 4, {144, 9}},    //
    {kEnglish, 0, 756, 5, {135, 9}},   //
    {kGerman, 1, 756, 6, {143, 9}},    //
    {kGerman, 3, 756, 7, {157, -8}},   // its top 8 and bottom 12 rows cut off
    {kEnglish, 0, 399, 5, {-43, 9}},   // narrower than the picture: -87 / 2 truncates to -43
};

TEST(ShowBannerTest, PlacesEachPictureUnscaledAndCentredWithTheLinkAsHint) {
  const BannerStore store;
  QWidget panel;  // positions count from the panel's top-left corner
  panel.resize(748, 75);
  QLabel target(&panel);
  for (const Placement& placement : kPlacements) {
    SCOPED_TRACE(::testing::Message() << "Image" << placement.picture << " in a window " << placement.windowWidth);
    const QString link = QStringLiteral("https://example.org/%1").arg(placement.picture);
    ShowBanner(store, placement.language, placement.slot, placement.windowWidth, target, link, 75);
    EXPECT_EQ(PictureShownBy(target, store), placement.picture);
    EXPECT_EQ(target.geometry(), QRect(placement.topLeft, store.picture(placement.picture).image.size()));
    EXPECT_EQ(HintOf(target), link);
    EXPECT_EQ(target.toolTip(), "");
  }
}

TEST(BannerLinksTest, SevenDistinctAbsoluteWebAddressesInTheSlotPattern) {
  // Equal letters are equal addresses, different letters different ones.
  struct LetterRow {
    LanguageIndex language;
    std::array<char, kBannerSlotCount> letters;
  };
  constexpr LetterRow kLetters[] = {
      {kGerman, {'A', 'B', 'C', 'D', 'D'}},
      {kEnglish, {'A', 'B', 'C', 'D', 'D'}},
      {kPolish, {'E', 'C', 'F', 'G', 'D'}},
  };
  ASSERT_EQ(std::size(kLetters), Languages.size()) << "every language needs its row here";
  std::set<QString> distinct;
  for (const LetterRow& row : kLetters) {
    for (std::int32_t slot = 0; slot < kBannerSlotCount; ++slot) {
      const QUrl url(LinkOf(row.language, slot), QUrl::StrictMode);
      EXPECT_TRUE(url.isValid() && url.scheme() == "https" && !url.host().isEmpty()) << url.toString().toStdString();
      distinct.insert(url.toString());
      for (const LetterRow& other : kLetters) {
        for (std::int32_t otherSlot = 0; otherSlot < kBannerSlotCount; ++otherSlot) {
          const bool sameLetter = row.letters[slot] == other.letters[otherSlot];
          EXPECT_EQ(LinkOf(row.language, slot) == LinkOf(other.language, otherSlot), sameLetter);
        }
      }
    }
  }
  EXPECT_EQ(distinct.size(), 7u);
}

}  // namespace
}  // namespace tarvenix::testing
