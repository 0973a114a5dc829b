// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace tarvenix {

namespace {

constexpr char kClassicFamily[] = "MS Sans Serif";
constexpr char kCloseFamily[] = "Liberation Sans";  // of the same metrics

// The classic family where it is installed, else the close one, named
// directly: a font asking for a family that is not installed costs a search
// for its fallbacks each time a size or weight is first drawn.
QString DrawnFamily() {
  static const QString family = QFontDatabase::families().contains(QLatin1String(kClassicFamily), Qt::CaseInsensitive)
                                    ? QString::fromLatin1(kClassicFamily)
                                    : QString::fromLatin1(kCloseFamily);
  return family;
}

}  // namespace

QFont ClassicSansFont(int pixelSize, bool bold) {
  QFont font(DrawnFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

ApplicationFontScope::ApplicationFontScope(const QFont& font) : before_(QGuiApplication::font()) {
  QGuiApplication::setFont(font);
}

ApplicationFontScope::~ApplicationFontScope() { QGuiApplication::setFont(before_); }

}  // namespace tarvenix
