#include "widgets/menu_style.h"

#include <QApplication>
#include <QPointer>

namespace tarvenix {

MenuStyle& MenuStyle::instance() {
  static QPointer<MenuStyle> instance;
  if (instance.isNull()) {
    instance = new MenuStyle;
    instance->setParent(qApp);
  }
  return *instance;
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  if (metric == PM_SmallIconSize) return kMenuImagePixels;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace tarvenix
