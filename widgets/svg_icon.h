// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons of the program's SVG pictures at the sizes the window shows them:
// drawn when the program was built where that size was (drawn_icons.h), else
// by Qt's SVG icon engine, a plugin loaded only then: the window starts
// without reading an SVG file or loading the SVG library.

#include <QIcon>
#include <QString>
#include <initializer_list>

namespace tarvenix {

// The picture at `resource` as an icon with one pixmap per size (logical
// pixels, each drawn for the screen's device pixel ratio).
QIcon SvgIcon(const QString& resource, std::initializer_list<int> sizes);

// How many pictures this process has drawn from SVG files itself, rather
// than taken as drawn when the program was built.
int SvgPicturesDrawnNow();

}  // namespace tarvenix
