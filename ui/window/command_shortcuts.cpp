// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/command_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "widgets/component_lookup.h"
#include "widgets/component_names.h"

namespace tarvenix {

const std::array<CommandShortcut, 8> CommandShortcuts = {{
    {component_name::kNewValuesItem, {Qt::CTRL | Qt::Key_N}},
    {component_name::kCalculateItem,
     {QKeyCombination(Qt::Key_F9), Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}},
    {component_name::kPrintItem, {Qt::CTRL | Qt::Key_P}},
    {component_name::kSaveItem, {Qt::CTRL | Qt::Key_S}},
    {component_name::kClearItem, {Qt::CTRL | Qt::SHIFT | Qt::Key_Delete}},
    {component_name::kCopyResultsCommand, {Qt::CTRL | Qt::SHIFT | Qt::Key_C}},
    {component_name::kCloseWindowCommand, {Qt::CTRL | Qt::Key_Q}},
    {component_name::kModellerNotationItem, {Qt::CTRL | Qt::Key_M}},
}};

namespace {

// Before a shortcut fires, Qt asks the focused field whether it wants the
// key itself (a shortcut-override event); the field, or a filter watching
// it, says yes by accepting. For the command keys of this window the
// question is answered no before any field or filter sees it.
class ShortcutGuard : public QObject {
 public:
  ShortcutGuard(QWidget& window, QList<QKeySequence> keys) : QObject(&window), window_(window), keys_(std::move(keys)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != &window_) return false;
    // Qt matches keypad keys with and without the keypad flag.
    const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
    const QKeySequence pressed(QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key()));
    if (!keys_.contains(pressed)) return false;
    event->ignore();
    return true;
  }

 private:
  QWidget& window_;
  QList<QKeySequence> keys_;
};

}  // namespace

QList<QKeySequence> ShortcutKeys(const CommandShortcut& shortcut) {
  QList<QKeySequence> keys;
  for (QKeyCombination key : shortcut.keys) {
    if (key.toCombined() != 0 && key.key() != Qt::Key_unknown) keys << QKeySequence(key);
  }
  return keys;
}

void InstallCommandShortcuts(QWidget& window) {
  QList<QKeySequence> all;
  for (const CommandShortcut& shortcut : CommandShortcuts) {
    const QList<QKeySequence> keys = ShortcutKeys(shortcut);
    if (auto* item = FindComponentAs<QAction>(window, shortcut.item)) {
      item->setShortcuts(keys);
      item->setShortcutContext(Qt::WindowShortcut);
    }
    all << keys;
  }
  new ShortcutGuard(window, all);
}

}  // namespace tarvenix
