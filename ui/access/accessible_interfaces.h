// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How assistive technology sees the controls that Qt's own descriptions
// leave unclear: a label that opens a web address when clicked (the banner,
// the about box's link) is a link with a press action, and a drop-down list
// is called by its accessible name (Qt's own description on Linux calls a
// list by the item it shows, so both unit lists would read "mm"), and so is
// the toolbar (Qt's own keeps the toolbar's title, "ToolBar1"); a menu entry
// with a column after a tab in its caption (the Scale menu's name, tab,
// ratio) is heard as name and ratio, not with the tab.

#include <QLabel>

namespace tarvenix {

// Installs the descriptions for the whole program; calling it again does
// nothing.
void UseAccessibleInterfaces();

// `label` acts on a left click: it is described as a link whose press
// action clicks it, and whose description is its hint (where it leads).
void MakePressable(QLabel& label);

}  // namespace tarvenix
