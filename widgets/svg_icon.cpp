// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/svg_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tarvenix {

QIcon SvgIcon(const QString& resource, std::initializer_list<int> sizes) {
  QSvgRenderer renderer(resource);
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  QIcon icon;
  for (const int size : sizes) {
    const int pixels = qRound(size * ratio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace tarvenix
