// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drawn_icons.h"

#include <QImage>

namespace tarvenix {

namespace {

// Holds a view of the registered table and makes pixmaps from it on request. The span owns
// nothing, so the table and its pixels must stay alive; before registration each lookup gives a
// null pixmap.
std::span<const DrawnIcon> registered;

}  // namespace

void RegisterDrawnIcons(std::span<const DrawnIcon> icons) { registered = icons; }

QPixmap DrawnPixmap(const QString& resource, int pixels) {
  for (const DrawnIcon& icon : registered) {
    if (icon.pixels == pixels && resource == QLatin1String(icon.resource)) {
      // The QImage only wraps the table's pixels, without copying them.
      const QImage image(reinterpret_cast<const uchar*>(icon.argb), pixels, pixels,
                         QImage::Format_ARGB32_Premultiplied);
      return QPixmap::fromImage(image);
    }
  }
  return {};
}

}  // namespace tarvenix
