/*
 * Adjusts how menus are drawn and operated, and leaves everything else to the base style.
 * Polishing a menu sets up picking its entries by letter, and drawing an entry swaps in the
 * caption that shows the letter. Both go through the one shared instance.
 */
#include "ui/menu_style.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include "ui/menu_accelerators.h"

namespace tarvenix {

MenuStyle& MenuStyle::Instance() {
  static QPointer<MenuStyle> instance;
  // The application deletes the style as its child; QPointer then reads null instead of dangling.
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

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  const auto* menu = qobject_cast<const QMenu*>(widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuItem && menu != nullptr && item != nullptr) {
    // Changes a copy, because the option is const and belongs to the caller.
    QStyleOptionMenuItem shown(*item);
    shown.text = ShownMenuCaption(*menu, item->text);
    QProxyStyle::drawControl(element, &shown, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (auto* menu = qobject_cast<QMenu*>(widget)) PickEntriesByLetter(*menu);
}

}  // namespace tarvenix
