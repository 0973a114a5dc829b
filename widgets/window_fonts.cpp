// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_fonts.h"

#include <QGuiApplication>

namespace tarvenix {

namespace {

constexpr char kClassicFamily[] = "MS Sans Serif";

void InstallSubstitutes() {
  static const bool installed = [] {
    QFont::insertSubstitution(QString::fromLatin1(kClassicFamily), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)installed;
}

}  // namespace

QFont ClassicSansFont(int pixelSize, bool bold) {
  InstallSubstitutes();
  QFont font(QString::fromLatin1(kClassicFamily));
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
