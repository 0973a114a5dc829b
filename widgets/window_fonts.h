// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the windows: the classic "MS Sans Serif" at fixed pixel sizes,
// drawn with the closest sans-serif font installed.

#include <QFont>

namespace tarvenix {

inline constexpr int kWindowFontPixels = 11;  // 8 points at 96 pixels per inch
inline constexpr int kListFontPixels = 13;

QFont ClassicSansFont(int pixelSize, bool bold = false);

}  // namespace tarvenix
