// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typing into the input list or a scale field from a clean start.

#include <QString>
#include <QWidget>

namespace tarvenix::testing {

// Empties `field` (a QPlainTextEdit or a QLineEdit), clicks into it and types
// `text` key by key.
void Retype(QWidget* field, const QString& text);

// The text `field` holds.
QString TextOf(const QWidget* field);

}  // namespace tarvenix::testing
