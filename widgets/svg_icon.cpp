// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/svg_icon.h"

#include <QGuiApplication>
#include <QPixmap>

#include "widgets/drawn_icons.h"

namespace tarvenix {

namespace {

int picturesDrawnNow = 0;

// Qt's SVG icon engine (a plugin, with the SVG library) is loaded only when a
// size is needed that was not drawn beforehand.
QPixmap Rendered(const QIcon& picture, int pixels) {
  ++picturesDrawnNow;
  return picture.pixmap(QSize(pixels, pixels), 1.0);
}

}  // namespace

// Sizes drawn when the program was built are taken as they are; any other
// (another screen scale) is drawn from the SVG file now.
QIcon SvgIcon(const QString& resource, std::initializer_list<int> sizes) {
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  QIcon picture;  // the SVG file, opened only for a size not drawn beforehand
  QIcon icon;
  for (const int size : sizes) {
    const int pixels = qRound(size * ratio);
    QPixmap pixmap = DrawnPixmap(resource, pixels);
    if (pixmap.isNull()) {
      if (picture.isNull()) picture = QIcon(resource);
      pixmap = Rendered(picture, pixels);
    }
    pixmap.setDevicePixelRatio(ratio);
    icon.addPixmap(pixmap);
  }
  return icon;
}

int SvgPicturesDrawnNow() { return picturesDrawnNow; }

}  // namespace tarvenix
