// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/svg_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

#include "widgets/drawn_icons.h"

namespace tarvenix {

namespace {

int drawnNow = 0;

QPixmap Rendered(QSvgRenderer& renderer, int pixels) {
  QPixmap pixmap(pixels, pixels);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  ++drawnNow;
  return pixmap;
}

}  // namespace

// Sizes drawn when the program was built are taken as they are; any other
// (another screen scale) is drawn from the SVG file now.
QIcon SvgIcon(const QString& resource, std::initializer_list<int> sizes) {
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  std::unique_ptr<QSvgRenderer> renderer;
  QIcon icon;
  for (const int size : sizes) {
    const int pixels = qRound(size * ratio);
    QPixmap pixmap = DrawnPixmap(resource, pixels);
    if (pixmap.isNull()) {
      if (!renderer) renderer = std::make_unique<QSvgRenderer>(resource);
      pixmap = Rendered(*renderer, pixels);
    }
    pixmap.setDevicePixelRatio(ratio);
    icon.addPixmap(pixmap);
  }
  return icon;
}

int SvgPicturesDrawnNow() { return drawnNow; }

}  // namespace tarvenix
