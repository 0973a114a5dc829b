// SPDX-License-Identifier: GPL-3.0-or-later
#include "banners/show_banner.h"

#include <QLabel>
#include <QPixmap>

#include "banners/banner_slots.h"
#include "banners/banner_store.h"
#include "widgets/component_properties.h"

namespace tarvenix {

QPoint BannerPosition(QSize pictureSize, std::int32_t windowWidth, std::int32_t panelHeight) {
  const std::int32_t left = (windowWidth - pictureSize.width()) / 2;
  const std::int32_t top = (panelHeight - pictureSize.height()) / 2 + 2;
  return {left, top};
}

void ShowBanner(const BannerStore& store, LanguageIndex language, std::int32_t slot, std::int32_t windowWidth,
                QLabel& target, const QString& link, std::int32_t panelHeight) {
  const BannerPicture copy = store.picture(BannerPictureNumber(language, slot));
  target.resize(copy.image.size());
  target.move(BannerPosition(copy.image.size(), windowWidth, panelHeight));
  target.setPixmap(QPixmap::fromImage(copy.image));
  SetHint(target, link);
}

}  // namespace tarvenix
