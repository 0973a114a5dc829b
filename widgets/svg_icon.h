// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons drawn from the program's SVG pictures at the sizes the window shows
// them, by Qt's SVG renderer directly. A QIcon made from an SVG file name
// loads Qt's SVG icon-engine plugin first, a cost at start-up that pictures
// of known sizes do not need.

#include <QIcon>
#include <QString>
#include <initializer_list>

namespace tarvenix {

// The picture at `resource` as an icon with one pixmap per size (logical
// pixels, each drawn for the screen's device pixel ratio).
QIcon SvgIcon(const QString& resource, std::initializer_list<int> sizes);

}  // namespace tarvenix
