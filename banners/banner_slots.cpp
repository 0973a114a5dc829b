// SPDX-License-Identifier: GPL-3.0-or-later
#include "banners/banner_slots.h"

#include "lang/languages.h"

namespace tarvenix {

namespace {

std::size_t SlotPosition(std::int32_t slot) { return static_cast<std::size_t>(slot); }

}  // namespace

int BannerPictureNumber(LanguageIndex language, std::int32_t slot) {
  return BannerPictures.at(language).at(SlotPosition(slot));
}

QString BannerLink(LanguageIndex language, std::int32_t slot) {
  return QString::fromLatin1(BannerLinks.at(language).at(SlotPosition(slot)));
}

std::int32_t NextBannerSlot(std::int32_t slot) {
  ++slot;
  if (slot > kBannerSlotCount - 1) slot = 0;
  return slot;
}

}  // namespace tarvenix
