#pragma once
// The style of the menus: the classic 18 x 18 menu images.

#include <QProxyStyle>

namespace tarvenix {

inline constexpr int kMenuImagePixels = 18;

class MenuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // The one instance, owned by the application.
  static MenuStyle& Instance();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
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
