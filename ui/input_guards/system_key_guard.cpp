// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_guards/system_key_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/input_guards/typed_key_filter.h"

namespace tarvenix {

namespace {

bool IsTextField(const QWidget& widget) {
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->isEditable();
  return qobject_cast<const QLineEdit*>(&widget) != nullptr || qobject_cast<const QTextEdit*>(&widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr;
}

// A widget that hands its keys to a text field is one too: a completer's
// list under the file name passes what it does not take on to the field, and
// names the field as its focus proxy.
bool TakesTypedText(const QObject& receiver) {
  for (const QWidget* widget = qobject_cast<const QWidget*>(&receiver); widget != nullptr;
       widget = widget->focusProxy()) {
    if (IsTextField(*widget)) return true;
  }
  return false;
}

}  // namespace

SystemKeyGuard::SystemKeyGuard(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

// Shortcuts were offered the key before it arrives as a key press, so what
// arrives here is a key no shortcut took.
bool SystemKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  return IsSystemKeyWithText(static_cast<const QKeyEvent&>(*event)) && TakesTypedText(*watched);
}

}  // namespace tarvenix
