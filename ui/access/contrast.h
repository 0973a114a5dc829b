// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contrast between text and its background, as the Web Content
// Accessibility Guidelines measure it: from 1 (the same colour) to 21
// (black on white). Normal text wants at least 4.5.

#include <QColor>

namespace tarvenix {

inline constexpr double kMinimumContrast = 4.5;

// 0 for black, 1 for white, from the sRGB channels.
double RelativeLuminance(const QColor& colour);

double ContrastRatio(const QColor& a, const QColor& b);

// `preferred` where it reads on `background`; otherwise black or white,
// whichever reads better.
QColor ReadableOn(const QColor& background, const QColor& preferred);

}  // namespace tarvenix
