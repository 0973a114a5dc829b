// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Automatic accelerator letters in the window's menus: each entry without a
// "&" in its caption shows its letter underlined, and typing the letter while
// the menu is open picks the entry. The letters follow the captions, so they
// change with the language.

#include <QMenu>
#include <QString>

namespace tarvenix {

// The caption as an entry of `menu` shows it, its automatic letter marked.
// `caption` is the entry's text (anything after a tab is left as it is).
QString ShownMenuCaption(const QMenu& menu, const QString& caption);

// Lets the entries of `menu` be picked by their automatic letters.
void PickEntriesByLetter(QMenu& menu);

}  // namespace tarvenix
