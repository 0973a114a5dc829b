// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Scale menu's questions, Find the scale…, Scale speed…, Print scale
// rule… and Areas and weights…, below Reverse the ratio; each opens its
// dialog over the window.

#include <QLineEdit>
#include <QMenu>

namespace tarvenix {

void AddScaleQuestionItems(QMenu& menu, QLineEdit& numerator, QLineEdit& denominator);

}  // namespace tarvenix
