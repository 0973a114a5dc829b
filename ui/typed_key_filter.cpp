/*
 * Screens keystrokes on their way to the watched fields: a typed character passes unchanged, is
 * dropped, or is swapped for another. An event is first reduced to the character it types, which
 * the CharacterFilter then judges. Qt sends a shortcut-override event ahead of the key press; it
 * is claimed for characters the filter would not keep, so that the key press that follows can be
 * dropped or swapped.
 */
#include "ui/typed_key_filter.h"

#include <QCoreApplication>
#include <array>

#include "core/key_filters.h"

namespace tarvenix {

namespace {

struct ControlKey {
  Qt::Key key;
  char typed;
};

constexpr char kEscape = 27;
constexpr char32_t kDelete = 0x7F;

constexpr std::array<ControlKey, 4> kControlKeys = {{
    {Qt::Key_Backspace, kBackspace},
    {Qt::Key_Return, kCarriageReturn},
    {Qt::Key_Enter, kCarriageReturn},
    {Qt::Key_Escape, kEscape},
}};

bool IsPrintable(char32_t c) { return c >= U' ' && c != kDelete; }

// The key that types an ASCII character (Qt's key codes of printable ASCII
// characters are their upper-case codes).
Qt::Key KeyOf(char c) {
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return static_cast<Qt::Key>(upper);
}

}  // namespace

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  if (!control && (modifiers & (Qt::AltModifier | Qt::MetaModifier))) return std::nullopt;
  for (const ControlKey& k : kControlKeys) {
    if (event.key() == k.key) return static_cast<char32_t>(k.typed);
  }
  // Ctrl with a letter types a control code: Ctrl+A gives 1, Ctrl+M gives 13.
  if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    return static_cast<char32_t>(event.key() - Qt::Key_A + 1);
  }
  const QList<uint> text = event.text().toUcs4();
  // Keys without text, such as the arrows, end here and are left to the field.
  if (text.size() != 1 || !IsPrintable(text.front())) return std::nullopt;
  return static_cast<char32_t>(text.front());
}

TypedKeyFilter::TypedKeyFilter(CharacterFilter filter, QObject* parent) : QObject(parent), filter_(filter) {}

void TypedKeyFilter::watch(QObject& field) { field.installEventFilter(this); }

std::optional<char> TypedKeyFilter::judge(char32_t typed) const {
  // The test must precede the narrowing to char: U+012C would otherwise be cut to 0x2C and judged
  // as a comma.
  if (typed > 0x7F) return std::nullopt;  // no filter accepts a character beyond ASCII
  return filter_(static_cast<char>(typed));
}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (deliveringReplacement_) return false;
  const auto type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const std::optional<char32_t> typed = TypedCharacter(key);
  if (!typed) return false;
  if (type == QEvent::ShortcutOverride) {
    // A character the filter changes must reach the field as a key press,
    // not trigger a shortcut (Ctrl+V, Ctrl+Z, ...).
    if (judge(*typed) == std::optional<char>(static_cast<char>(*typed))) return false;
    // A discarded character also gets here, since an empty judgement equals no character.
    event->accept();
    return true;
  }
  return filterKeyPress(*watched, key);
}

// Returns true when the key press was consumed here.
bool TypedKeyFilter::filterKeyPress(QObject& field, const QKeyEvent& event) {
  // Relies on eventFilter having found a character in this same event; any other caller must check
  // first.
  const char32_t typed = *TypedCharacter(event);
  const std::optional<char> judged = judge(typed);
  if (!judged) return true;
  if (static_cast<char32_t>(*judged) == typed) return false;
  // Ctrl is removed so that the field takes the replacement as text, not as a command.
  QKeyEvent replacement(QEvent::KeyPress, KeyOf(*judged), event.modifiers() & ~Qt::ControlModifier,
                        QString(QChar::fromLatin1(*judged)));
  // sendEvent runs the event filters again before it returns; without the flag the replacement
  // would itself be judged.
  deliveringReplacement_ = true;
  QCoreApplication::sendEvent(&field, &replacement);
  deliveringReplacement_ = false;
  return true;
}

InputListKeyFilter::InputListKeyFilter(QObject* parent) : TypedKeyFilter(InputKeyFilter, parent) {}

ScaleFieldKeyFilter::ScaleFieldKeyFilter(QObject* parent) : TypedKeyFilter(ScaleKeyFilter, parent) {}

}  // namespace tarvenix
