#pragma once
// The style of the menus: the classic 18 x 18 menu images.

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

 private:
  MenuStyle() = default;
};

}  // namespace tarvenix
