// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/menu_style.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include "widgets/menu_accelerators.h"

namespace tarvenix {

namespace {

// The column at the right end of a checkable item that holds its check mark.
constexpr int kCheckColumnPixels = 22;
// Centred in the 22-pixel column, the mark leaves 4 pixels free on either side.
constexpr int kCheckMarkPixels = 14;

// Returns null for separators, submenus, uncheckable items and items without a picture. Sizing and
// drawing both ask here, so the extra column is reserved for exactly the items that may get a mark
// in it.
const QStyleOptionMenuItem* CheckableItemWithPicture(const QStyleOption* option) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (item == nullptr || item->menuItemType != QStyleOptionMenuItem::Normal) return nullptr;
  if (item->checkType == QStyleOptionMenuItem::NotCheckable || item->icon.isNull()) return nullptr;
  return item;
}

}  // namespace

MenuStyle& MenuStyle::instance() {
  // The application deletes its children, which clears this pointer; a later call then makes a new
  // style instead of returning a dangling reference.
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

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  // Added whether or not the item is checked, so toggling it does not change the width it needs.
  if (type == CT_MenuItem && CheckableItemWithPicture(option) != nullptr) result.rwidth() += kCheckColumnPixels;
  return result;
}

// The item as the style draws it, with its automatic accelerator letter
// underlined, then the check mark in the column at its right end, drawn as
// the style draws a checked check box.
void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  const auto* menu = qobject_cast<const QMenu*>(widget);
  const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuItem && menu != nullptr && menuItem != nullptr) {
    // The option passed in is const, so the caption is replaced in a copy.
    QStyleOptionMenuItem shown(*menuItem);
    shown.text = ShownMenuCaption(*menu, menuItem->text);
    QProxyStyle::drawControl(element, &shown, painter, widget);
  } else {
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  const QStyleOptionMenuItem* item = element == CE_MenuItem ? CheckableItemWithPicture(option) : nullptr;
  if (item == nullptr || !item->checked) return;
  QStyleOptionButton mark;
  mark.QStyleOption::operator=(*item);
  // State_On is set here because the menu item reports its check in `checked`; of the item's other
  // flags only these three are kept.
  mark.state = (item->state & (State_Enabled | State_Selected | State_Active)) | State_On;
  // The rectangle is worked out for left-to-right and visualRect mirrors it for right-to-left. An
  // item at x 0, 200 wide, has right() 199, so its column starts at 177 and the mark at 181.
  const QRect column = visualRect(
      item->direction, item->rect,
      QRect(item->rect.right() - kCheckColumnPixels, item->rect.top(), kCheckColumnPixels, item->rect.height()));
  mark.rect = QStyle::alignedRect(item->direction, Qt::AlignCenter, QSize(kCheckMarkPixels, kCheckMarkPixels), column);
  proxy()->drawPrimitive(PE_IndicatorCheckBox, &mark, painter, widget);
}

void MenuStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (auto* menu = qobject_cast<QMenu*>(widget)) PickEntriesByLetter(*menu);
}

}  // namespace tarvenix
