// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard shortcuts of the window's commands, shown beside the menu items:
// Calculate F9 (and Ctrl+Return), Print Ctrl+P, Save to file Ctrl+S, New
// values Ctrl+N and Clear Ctrl+Shift+Delete; and two commands without a
// menu entry, Copy results Ctrl+Shift+C and Close Ctrl+Q; Modeller notation
// Ctrl+M (which the input list would otherwise take as Enter). Keys that no text field uses
// for editing were chosen (Ctrl+Delete deletes a word, Shift+Delete cuts).
// They work wherever the focus is in the window: a field that would claim
// the key for itself (the key filters of the input list and the scale
// fields discard Ctrl+letters) never sees it, so the fields' own rules for
// the keys they do get stay as they are.

#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <array>

namespace tarvenix {

struct CommandShortcut {
  const char* item;                     // object name of the menu item or window command
  std::array<QKeyCombination, 3> keys;  // the first is shown in the menu; unused ones stay empty
};

extern const std::array<CommandShortcut, 8> CommandShortcuts;

// The shortcuts of `item`'s row of the table.
QList<QKeySequence> ShortcutKeys(const CommandShortcut& shortcut);

// Gives the menu items of `window` their keys and keeps the window's fields
// from claiming them.
void InstallCommandShortcuts(QWidget& window);

}  // namespace tarvenix
