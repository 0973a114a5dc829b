// SPDX-License-Identifier: GPL-3.0-or-later
// The same reach up, spelt with angle brackets.
#include <ui/about_box.h>
#include <QtWidgets/QWidget>
