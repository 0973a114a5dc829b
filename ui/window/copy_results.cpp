// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/copy_results.h"

#include <QClipboard>
#include <QGuiApplication>

#include "lang/copied_lines_text.h"

namespace tarvenix {

// The lines are the list's paragraphs: a line the list shows wrapped is
// copied whole.
void CopyResults(const QPlainTextEdit& results, QStatusBar& statusBar, LanguageIndex language) {
  const QString text = results.toPlainText();
  const qsizetype lines = text.isEmpty() ? 0 : text.count(u'\n') + 1;
  if (lines > 0) QGuiApplication::clipboard()->setText(text + u'\n');
  statusBar.showMessage(CopiedLinesText(language, lines));
}

}  // namespace tarvenix
