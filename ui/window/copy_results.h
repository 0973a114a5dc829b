// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copy results: the whole text of the results list to the clipboard, one
// line per result line, each ended by LF, and the number of lines copied in
// the status bar, in the window's language. An empty list copies nothing
// and leaves the clipboard as it was.

#include <QPlainTextEdit>
#include <QStatusBar>

#include "lang/language.h"

namespace tarvenix {

void CopyResults(const QPlainTextEdit& results, QStatusBar& statusBar, LanguageIndex language);

}  // namespace tarvenix
