// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/menu_accelerators.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include "widgets/automatic_accelerators.h"

namespace tarvenix {

namespace {

// Lets a letter key pick a menu entry whose caption names no letter itself, and shows which letter
// that is. ShownMenuCaption and the key filter both work the letters out afresh from the menu's
// current captions, so what is marked and what is picked agree.
QStringList CaptionsOf(const QMenu& menu) {
  QStringList captions;
  // A separator keeps its place as an empty caption, so that positions here match those in
  // menu.actions().
  for (const QAction* entry : menu.actions()) captions.append(entry->isSeparator() ? QString() : entry->text());
  return captions;
}

bool CanBePicked(const QAction& entry) { return !entry.isSeparator() && entry.isVisible() && entry.isEnabled(); }

// The entry whose automatic letter `typed` is, or nullptr.
QAction* EntryOfLetter(const QMenu& menu, QChar typed) {
  const QStringList captions = CaptionsOf(menu);
  const QList<qsizetype> letters = AutomaticAccelerators(captions);
  for (qsizetype i = 0; i < captions.size(); ++i) {
    // Entries with a letter of their own have -1 and are left to QMenu.
    if (letters[i] < 0 || captions[i][letters[i]].toUpper() != typed.toUpper()) continue;
    QAction* entry = menu.actions().at(i);
    if (CanBePicked(*entry)) return entry;
  }
  return nullptr;
}

bool IsLetterPress(const QKeyEvent& key) {
  // The keypad flag is dropped so that keypad digits count as well.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier || modifiers == Qt::AltModifier) &&
         key.text().size() == 1 && key.text().front().isLetterOrNumber();
}

// Picks an entry as Enter on a highlighted entry does: the menus close and
// the entry's command runs.
class LetterPicker : public QObject {
 public:
  static LetterPicker& Instance() {
    static QPointer<LetterPicker> instance;
    // The application owns the picker and deletes it; the QPointer then turns null, and a later
    // application gets a new one.
    if (instance.isNull()) instance = new LetterPicker(QCoreApplication::instance());
    return *instance;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || !IsLetterPress(key)) return false;
    QAction* entry = EntryOfLetter(*menu, key.text().front());
    if (entry == nullptr) return false;
    // The entry must be active before Return is sent, since Return acts on the active one. That
    // key press passes this filter too, but has no text and so goes on to the menu.
    menu->setActiveAction(entry);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
    return true;
  }

 private:
  using QObject::QObject;
};

}  // namespace

QString ShownMenuCaption(const QMenu& menu, const QString& caption) {
  const qsizetype tab = caption.indexOf(u'\t');
  // Without a tab the index is -1, and left(-1) gives the whole caption. "Save\tCtrl+S" is split
  // so that only "Save" is looked up and marked.
  const QString text = caption.left(tab);
  const QStringList captions = CaptionsOf(menu);
  const qsizetype index = captions.indexOf(text);
  // A caption that is not yet in the menu has no letter, so it must be added first.
  if (index < 0) return caption;
  const QString shown = ShownWithAccelerator(text, AutomaticAccelerators(captions)[index]);
  return tab < 0 ? shown : shown + caption.mid(tab);
}

void PickEntriesByLetter(QMenu& menu) { menu.installEventFilter(&LetterPicker::Instance()); }

}  // namespace tarvenix
