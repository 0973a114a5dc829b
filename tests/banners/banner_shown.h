// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a banner control shows, and the link of a slot, for the banner tests.

#include <QImage>
#include <QLabel>
#include <QString>
#include <cstdint>

#include "banners/banner_slots.h"
#include "banners/banner_store.h"
#include "lang/languages.h"

namespace tarvenix::testing {

// The store picture a control shows, 1..7, or 0 for none of them.
inline int PictureShownBy(const QLabel& control, const BannerStore& store) {
  const QImage shown = control.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  for (int number = 1; number <= kStorePictureCount; ++number) {
    if (shown == store.picture(number).image) return number;
  }
  return 0;
}

inline QString LinkOf(LanguageIndex language, std::int32_t slot) {
  return QString::fromLatin1(BannerLinks.at(language).at(static_cast<std::size_t>(slot)));
}

}  // namespace tarvenix::testing
