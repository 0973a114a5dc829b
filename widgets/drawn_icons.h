// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn from the program's SVG files when it was built, at the sizes
// the window shows them: each a square of premultiplied ARGB pixels, row by
// row, under the resource name of its SVG file.

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <span>

namespace tarvenix {

struct DrawnIcon {
  const char* resource;
  int pixels;
  const std::uint32_t* argb;
};

// Called once by the generated table as the program starts.
void RegisterDrawnIcons(std::span<const DrawnIcon> icons);

// The picture of `resource` drawn beforehand at `pixels` square; a null
// pixmap when there is none.
QPixmap DrawnPixmap(const QString& resource, int pixels);

}  // namespace tarvenix
