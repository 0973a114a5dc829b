// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Scale menu's two questions, Find the scale… and Scale speed…, below
// Reverse the ratio; each opens its dialog over the window.

#include <QLineEdit>
#include <QMenu>

namespace tarvenix {

void AddScaleQuestionItems(QMenu& menu, QLineEdit& numerator, QLineEdit& denominator);

}  // namespace tarvenix
