// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_typing.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace tarvenix::testing {

// Anything that is not a QPlainTextEdit is cast to QLineEdit without a check, so no other widget
// may be passed.
void Retype(QWidget* field, const QString& text) {
  if (auto* list = qobject_cast<QPlainTextEdit*>(field)) {
    list->clear();
    // A text list receives mouse events on its viewport, while the keys below go to the widget
    // itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton);
  } else {
    static_cast<QLineEdit*>(field)->clear();
    QTest::mouseClick(field, Qt::LeftButton);
  }
  QTest::keyClicks(field, text);
}

QString TextOf(const QWidget* field) {
  if (const auto* list = qobject_cast<const QPlainTextEdit*>(field)) return list->toPlainText();
  return static_cast<const QLineEdit*>(field)->text();
}

}  // namespace tarvenix::testing
