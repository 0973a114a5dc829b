// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_guards/paste_guard.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/input_guards/input_list.h"

namespace tarvenix {

namespace {

bool IsPasteKey(const QEvent& event) {
  return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste);
}

// A middle click pastes the selection when the window system has one.
bool IsSelectionPaste(const QEvent& event) {
  const auto type = event.type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) {
    return false;
  }
  return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
         QGuiApplication::clipboard()->supportsSelection();
}

}  // namespace

bool NothingToPaste(QClipboard::Mode mode) {
  const QMimeData* contents = QGuiApplication::clipboard()->mimeData(mode);
  return contents == nullptr || contents->formats().isEmpty();
}

PasteGuard::PasteGuard(QObject* parent) : QObject(parent), paste_(new SteppedPaste(this)) {}

void PasteGuard::watch(QWidget& field) {
  field.installEventFilter(this);
  // A scroll area gets its keys itself but its mouse events at the viewport, so both need the
  // filter.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&field)) area->viewport()->installEventFilter(this);
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event) {
  if (IsPasteKey(*event)) {
    // True swallows the key. Emptiness is tested first, so pasteInSteps runs only with contents;
    // when it returns false, the field does its own paste.
    return NothingToPaste(QClipboard::Clipboard) || pasteInSteps(watched, QClipboard::Clipboard, *event);
  }
  if (IsSelectionPaste(*event)) {
    if (NothingToPaste(QClipboard::Selection)) return true;
    // Press and double-click go on to the field; only the release pastes, so one middle click
    // pastes once.
    return event->type() == QEvent::MouseButtonRelease && pasteInSteps(watched, QClipboard::Selection, *event);
  }
  return false;
}

// A middle click pastes where it points, after moving the caret there.
bool PasteGuard::pasteInSteps(QObject* watched, QClipboard::Mode mode, const QEvent& event) {
  auto* list = qobject_cast<QPlainTextEdit*>(watched);
  // For a middle click the watched object is the viewport, whose parent is the list.
  if (list == nullptr && watched->parent() != nullptr) list = qobject_cast<QPlainTextEdit*>(watched->parent());
  if (list == nullptr || list->isReadOnly()) return false;
  if (event.type() == QEvent::MouseButtonRelease) {
    // The caret must move before acceptsPaste, which measures the line at the list's cursor. The
    // new cursor has no selection, so the click inserts and replaces nothing.
    list->setTextCursor(list->cursorForPosition(static_cast<const QMouseEvent&>(event).position().toPoint()));
  }
  const QString text = QGuiApplication::clipboard()->text(mode);
  auto* input = qobject_cast<InputList*>(list);
  // A refused text still counts as handled: returning false would let the list's own paste run on
  // it. Plain text edits that are no InputList have no length limit here.
  if (input != nullptr && !input->acceptsPaste(text)) return true;
  paste_->paste(*list, text);
  return true;
}

}  // namespace tarvenix
