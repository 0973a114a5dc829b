// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The style of the menus: the classic 18 x 18 menu images, and a check mark
// that shows beside a checked item even when the item has a picture (most
// styles then only frame the picture, which is hard to see), and the
// automatic accelerator letters of entries whose caption has none.

#include <QProxyStyle>

namespace tarvenix {

inline constexpr int kMenuImagePixels = 18;

class MenuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // The one instance, owned by the application.
  static MenuStyle& instance();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  // Menu entries show their automatic accelerator letters and can be
  // picked by them (menu_accelerators.h).
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  using QProxyStyle::polish;
  void polish(QWidget* widget) override;

 private:
  MenuStyle() = default;
};

}  // namespace tarvenix
