// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn when the program was built are the SVG files as Qt's
// renderer draws them now, and icons of those sizes draw no SVG at run time.

#include "widgets/drawn_icons.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>

#include "widgets/svg_icon.h"

namespace tarvenix {
namespace {

QImage RenderedNow(const QString& resource, int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

TEST(DrawnIcons, EverySvgPictureIsDrawnAsTheRendererDrawsIt) {
  int pictures = 0;
  for (QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
       files.hasNext();) {
    const QString resource = files.next();
    if (resource.startsWith(QLatin1String(":/qt-project.org"))) continue;
    ++pictures;
    int sizes = 0;
    for (const int pixels : {16, 18, 32, 36, 48, 64}) {
      const QPixmap drawn = DrawnPixmap(resource, pixels);
      if (drawn.isNull()) continue;
      ++sizes;
      EXPECT_EQ(drawn.toImage(), RenderedNow(resource, pixels)) << qPrintable(resource) << " at " << pixels;
    }
    EXPECT_GT(sizes, 0) << qPrintable(resource) << " was not drawn beforehand";
  }
  ASSERT_GT(pictures, 0) << "no SVG pictures among the resources";
}

TEST(DrawnIcons, OnlySizesNotDrawnBeforehandAreDrawnNow) {
  const int before = SvgPicturesDrawnNow();
  const QIcon known = SvgIcon(QStringLiteral(":/icons/tarvenix.svg"), {16, 32, 48, 64});
  EXPECT_EQ(SvgPicturesDrawnNow(), before);
  EXPECT_EQ(known.availableSizes().size(), 4);
  const QIcon other = SvgIcon(QStringLiteral(":/icons/tarvenix.svg"), {20});
  EXPECT_EQ(SvgPicturesDrawnNow(), before + 1);
  EXPECT_EQ(other.pixmap(20).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            RenderedNow(QStringLiteral(":/icons/tarvenix.svg"), 20));
}

}  // namespace
}  // namespace tarvenix
