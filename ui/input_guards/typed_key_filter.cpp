// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_guards/typed_key_filter.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <span>

#include "core/key_filters.h"

namespace tarvenix {

namespace {

struct ControlKey {
  Qt::Key key;
  char typed;
};

constexpr char kEscape = 27;
constexpr char kLineFeed = 10;
constexpr char kDelete = 0x7F;
// What a key types with Ctrl when the keyboard gives it no control character
// (Ctrl+comma, Ctrl+5): no character, which every filter discards.
constexpr char32_t kNoCharacter = 0;

// Keys that type a control character without Ctrl.
constexpr std::array<ControlKey, 4> kControlKeys = {{
    {Qt::Key_Backspace, kBackspace},
    {Qt::Key_Return, kCarriageReturn},
    {Qt::Key_Enter, kCarriageReturn},
    {Qt::Key_Escape, kEscape},
}};

// The same keys with Ctrl, and the punctuation keys that have a control
// character of their own (Ctrl+[ is Escape).
constexpr std::array<ControlKey, 7> kControlKeysWithCtrl = {{
    {Qt::Key_Backspace, kDelete},
    {Qt::Key_Return, kLineFeed},
    {Qt::Key_Enter, kLineFeed},
    {Qt::Key_Escape, kEscape},
    {Qt::Key_BracketLeft, 27},
    {Qt::Key_Backslash, 28},
    {Qt::Key_BracketRight, 29},
}};

bool IsPrintable(char32_t c) { return c >= U' ' && c != static_cast<char32_t>(kDelete); }

std::optional<char32_t> ControlCharacterOf(Qt::Key key, std::span<const ControlKey> table) {
  for (const ControlKey& k : table) {
    if (key == k.key) return static_cast<char32_t>(k.typed);
  }
  return std::nullopt;
}

// The one printable character a key press carries as text, if any.
std::optional<char32_t> PrintableText(const QKeyEvent& event) {
  const QList<uint> text = event.text().toUcs4();
  if (text.size() != 1 || !IsPrintable(text.front())) return std::nullopt;
  return static_cast<char32_t>(text.front());
}

// Ctrl alone (Shift may be held too) turns a key into a control character;
// Ctrl with Alt is AltGr, which types the key's text.
bool TypesControlCharacter(Qt::KeyboardModifiers modifiers) {
  return modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
}

// Qt's key code of a character the filters let through or produce.
Qt::Key KeyOf(char32_t c) {
  if (c == static_cast<char32_t>(kBackspace)) return Qt::Key_Backspace;
  if (c == static_cast<char32_t>(kCarriageReturn)) return Qt::Key_Return;
  if (c > 0x7F) return Qt::Key_unknown;
  const char32_t upper = (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
  return static_cast<Qt::Key>(upper);
}

// A key press that types `c` the plain way: its own key, no Ctrl, Alt or
// Super held. Such a press reaches the field unchanged.
bool IsPlainKeyFor(const QKeyEvent& event, char32_t c) {
  if (c > 0x7F) return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (c == static_cast<char32_t>(kCarriageReturn) && event.key() == Qt::Key_Enter) return true;
  return event.key() == KeyOf(c);
}

// Alt and Super keep their shortcuts (the menu's Alt+letter); a key that is
// none reaches the field as a key press and the filter judges it there.
bool LeavesShortcutsFirst(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier;
}

// AltGr: reported as a group switch, or as Ctrl with Alt.
bool IsAltGr(Qt::KeyboardModifiers modifiers) {
  return modifiers.testFlag(Qt::GroupSwitchModifier) ||
         (modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier));
}

// Alt or Super held without AltGr makes a key a system key, which types
// nothing (menu letters are taken as shortcuts before that).
bool IsSystemKey(Qt::KeyboardModifiers modifiers) {
  return (modifiers & (Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier && !IsAltGr(modifiers);
}

// The character a key press would type, modifiers other than Ctrl aside.
std::optional<char32_t> CharacterOf(const QKeyEvent& event) {
  const auto key = static_cast<Qt::Key>(event.key());
  if (TypesControlCharacter(event.modifiers())) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char32_t>(key - Qt::Key_A + 1);
    if (const auto control = ControlCharacterOf(key, kControlKeysWithCtrl)) return control;
    if (PrintableText(event)) return kNoCharacter;
    return std::nullopt;
  }
  if (const auto control = ControlCharacterOf(key, kControlKeys)) return control;
  return PrintableText(event);
}

// The editing commands every desktop text field answers: Ctrl+V, Ctrl+C,
// Ctrl+X, Ctrl+A and Ctrl+Z reach the field as they are (Qt's other keys for
// them, Alt+Backspace among them, stay with the filter).
bool IsEditingCommand(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  for (const Qt::Key key : {Qt::Key_V, Qt::Key_C, Qt::Key_X, Qt::Key_A, Qt::Key_Z}) {
    if (event.key() == key) return true;
  }
  return false;
}

}  // namespace

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
  const std::optional<char32_t> typed = CharacterOf(event);
  if (typed && IsSystemKey(event.modifiers())) return kNoCharacter;
  return typed;
}

bool IsSystemKeyWithText(const QKeyEvent& event) {
  return IsSystemKey(event.modifiers()) && PrintableText(event).has_value();
}

TypedKeyFilter::TypedKeyFilter(CharacterFilter filter, QObject* parent) : QObject(parent), filter_(filter) {}

void TypedKeyFilter::watch(QObject& field) { field.installEventFilter(this); }

std::optional<char32_t> TypedKeyFilter::judge(char32_t typed) const {
  if (wideFilter_ != nullptr) return wideFilter_(typed);
  if (typed > 0x7F) return std::nullopt;  // the first filters accept no character beyond ASCII
  const std::optional<char> judged = filter_(static_cast<char>(typed));
  if (!judged) return std::nullopt;
  return static_cast<char32_t>(static_cast<unsigned char>(*judged));
}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (deliveringReplacement_) return false;
  const auto type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (IsEditingCommand(key)) return type == QEvent::KeyPress && refusesPaste(key);
  const std::optional<char32_t> typed = TypedCharacter(key);
  if (!typed) return false;
  if (type == QEvent::ShortcutOverride) {
    // A character the filter changes or types differently must reach the
    // field as a key press, not trigger a shortcut.
    if (LeavesShortcutsFirst(key)) return false;
    const std::optional<char32_t> judged = judge(*typed);
    if (judged && IsPlainKeyFor(key, *judged) && *judged == *typed) return false;
    event->accept();
    return true;
  }
  return filterKeyPress(*watched, key);
}

// Ctrl+V pastes what the filter would let through as typed, unchanged;
// Shift+Insert pastes anything, as it always did.
bool TypedKeyFilter::refusesPaste(const QKeyEvent& event) const {
  if (!checksPastes_ || event.key() != Qt::Key_V || !event.matches(QKeySequence::Paste)) return false;
  const QString text = QGuiApplication::clipboard()->text();
  for (const char32_t c : text.toUcs4()) {
    if (judge(c) != c) return true;
  }
  return false;
}

// Returns true when the key press was consumed here.
bool TypedKeyFilter::filterKeyPress(QObject& field, const QKeyEvent& event) {
  const char32_t typed = *TypedCharacter(event);
  const std::optional<char32_t> judged = judge(typed);
  if (!judged) return true;
  if (*judged == typed && IsPlainKeyFor(event, *judged)) return false;
  // The field gets the plain key of the character (Ctrl+H becomes Backspace).
  QKeyEvent replacement(QEvent::KeyPress, KeyOf(*judged), event.modifiers() & Qt::KeypadModifier,
                        QString::fromUcs4(&*judged, 1));
  deliveringReplacement_ = true;
  QCoreApplication::sendEvent(&field, &replacement);
  deliveringReplacement_ = false;
  return true;
}

InputListKeyFilter::InputListKeyFilter(QObject* parent) : TypedKeyFilter(InputKeyFilter, parent) {}

void InputListKeyFilter::setTakesEveryPrintable(bool on) { setWideFilter(on ? ModellerKeyFilter : nullptr); }

ScaleFieldKeyFilter::ScaleFieldKeyFilter(QObject* parent) : TypedKeyFilter(ScaleKeyFilter, parent) { checkPastes(); }

}  // namespace tarvenix
