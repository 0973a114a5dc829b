// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/application_style.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>
#include <array>
#include <initializer_list>

namespace tarvenix {

namespace {

// Qt's own pictures of the extension arrows, one file for each size.
struct ExtensionArrow {
  QStyle::StandardPixmap standardIcon;
  bool rightToLeft;
  const char* prefix;
  std::initializer_list<int> sizes;
};

constexpr char kArrowFolder[] = ":/qt-project.org/styles/commonstyle/images/";

// The row order matters: ArrowFor returns an index into this table, and standardIcon uses the same
// index for arrows_. The vertical arrows name the same files for both directions, but keep two
// rows so that a lookup by icon and direction finds one.
const std::array<ExtensionArrow, 4> kExtensionArrows = {{
    {QStyle::SP_ToolBarHorizontalExtensionButton, false, "toolbar-ext-h-", {8, 16, 32}},
    {QStyle::SP_ToolBarHorizontalExtensionButton, true, "toolbar-ext-h-rtl-", {8, 16, 32}},
    {QStyle::SP_ToolBarVerticalExtensionButton, false, "toolbar-ext-v-", {5, 10, 20}},
    {QStyle::SP_ToolBarVerticalExtensionButton, true, "toolbar-ext-v-", {5, 10, 20}},
}};

// The index of the arrow in kExtensionArrows, or -1 for another picture.
int ArrowFor(QStyle::StandardPixmap standardIcon, bool rightToLeft) {
  for (std::size_t i = 0; i < kExtensionArrows.size(); ++i) {
    const ExtensionArrow& arrow = kExtensionArrows[i];
    if (arrow.standardIcon == standardIcon && arrow.rightToLeft == rightToLeft) return static_cast<int>(i);
  }
  return -1;
}

// The arrow's pictures read as PNG and nothing else; a null icon when one is
// missing.
QIcon ArrowIcon(const ExtensionArrow& arrow) {
  QIcon icon;
  // All sizes go into one icon, so Qt can choose the nearest when it draws. Prefix
  // "toolbar-ext-v-" and size 10 give the file "toolbar-ext-v-10.png" in kArrowFolder.
  for (const int size : arrow.sizes) {
    QImageReader reader(
        QLatin1String(kArrowFolder) + QLatin1String(arrow.prefix) + QString::number(size) + QLatin1String(".png"),
        "png");
    // Without this the reader could try other formats than the "png" named above.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // One unreadable size drops the whole icon, which sends standardIcon to the platform style.
    if (image.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const {
  // The direction in the option wins, as a widget may be laid out otherwise than the application.
  const bool rightToLeft =
      option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::layoutDirection() == Qt::RightToLeft;
  static_assert(std::tuple_size_v<decltype(arrows_)> == std::tuple_size_v<decltype(kExtensionArrows)>);
  if (const int arrow = ArrowFor(standardIcon, rightToLeft); arrow >= 0) {
    QIcon& icon = arrows_[static_cast<std::size_t>(arrow)];
    // A null slot means not read yet. A failed read leaves it null, so the next request tries
    // again.
    if (icon.isNull()) icon = ArrowIcon(kExtensionArrows[static_cast<std::size_t>(arrow)]);
    if (!icon.isNull()) return icon;
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

// The current style's name is read before setStyle replaces that style; QApplication then owns the
// new one.
void UseApplicationStyle() { QApplication::setStyle(new ApplicationStyle(QApplication::style()->name())); }

}  // namespace tarvenix
