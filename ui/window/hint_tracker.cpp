// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/hint_tracker.h"

#include <QApplication>
#include <QCursor>
#include <QDynamicPropertyChangeEvent>
#include <QMenu>
#include <QToolButton>

#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

// A button with a default action answers with that action's hint even when it is empty;
// EffectiveHint then moves on to the parent.
QString OwnHint(const QWidget& control) {
  if (const auto* button = qobject_cast<const QToolButton*>(&control)) {
    if (const QAction* action = button->defaultAction()) return HintOf(*action);
  }
  return HintOf(control);
}

// Other popups, such as a combo box's list, do not count as menus.
bool MenuIsOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

bool IsPointerEvent(QEvent::Type type) {
  return type == QEvent::Enter || type == QEvent::Leave || type == QEvent::MouseMove;
}

// Lets a hint that changes under a resting pointer show without a mouse movement.
bool IsHintChange(const QEvent& event) {
  return event.type() == QEvent::DynamicPropertyChange &&
         static_cast<const QDynamicPropertyChangeEvent&>(event).propertyName() == kHintProperty;
}

}  // namespace

QString EffectiveHint(const QWidget* control) {
  for (; control != nullptr; control = control->parentWidget()) {
    QString hint = OwnHint(*control);
    if (!hint.isEmpty()) return hint;
  }
  return {};
}

HintTracker::HintTracker(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

HintTracker::~HintTracker() { qApp->removeEventFilter(this); }

// Connects only the menus the bar holds at this moment, so the bar must be filled first.
void HintTracker::trackMenus(const QMenuBar& bar) {
  connect(&bar, &QMenuBar::hovered, this, &HintTracker::menuItemHighlighted);
  for (const QAction* entry : bar.actions()) {
    if (const QMenu* menu = entry->menu()) {
      connect(menu, &QMenu::hovered, this, &HintTracker::menuItemHighlighted);
      connect(menu, &QMenu::aboutToHide, this, &HintTracker::menuClosed);
    }
  }
}

void HintTracker::pointerOver(const QWidget* control) { setHintText(EffectiveHint(control)); }

void HintTracker::menuItemHighlighted(const QAction* item) { setHintText(item ? HintOf(*item) : QString()); }

void HintTracker::menuClosed() { setHintText({}); }

// Installed on the application, this sees events for all its objects, so they serve only as a
// signal to look up the pointer's position again.
bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
  if (IsPointerEvent(event->type()) || IsHintChange(*event)) followPointer();
  return QObject::eventFilter(watched, event);
}

// While a menu is open its highlighted item decides the hint.
void HintTracker::followPointer() {
  if (MenuIsOpen()) return;
  // Outside the application's windows widgetAt gives null, which clears the hint.
  pointerOver(QApplication::widgetAt(QCursor::pos()));
}

void HintTracker::setHintText(const QString& hint) {
  // Mouse moves arrive in great numbers; stopping equal hints here also keeps other status bar
  // messages from being overwritten while the hint stays the same.
  if (hint == hint_) return;
  // Stored before the signal, so that a slot calling hint() reads the new text.
  hint_ = hint;
  emit hintChanged(hint_);
}

}  // namespace tarvenix
