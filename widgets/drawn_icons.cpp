// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drawn_icons.h"

#include <QImage>
#include <vector>

namespace tarvenix {

namespace {

std::vector<DrawnIcon>& Registered() {
  static std::vector<DrawnIcon> icons;
  return icons;
}

}  // namespace

void RegisterDrawnIcons(std::span<const DrawnIcon> icons) {
  Registered().insert(Registered().end(), icons.begin(), icons.end());
}

QPixmap DrawnPixmap(const QString& resource, int pixels) {
  for (const DrawnIcon& icon : Registered()) {
    if (icon.pixels == pixels && resource == QLatin1String(icon.resource)) {
      const QImage image(reinterpret_cast<const uchar*>(icon.argb), pixels, pixels,
                         QImage::Format_ARGB32_Premultiplied);
      return QPixmap::fromImage(image);
    }
  }
  return {};
}

}  // namespace tarvenix
