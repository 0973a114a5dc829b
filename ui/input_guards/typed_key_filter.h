// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key-press filters of the input list and the scale fields. They judge the
// characters a key press types, as the fields' KeyPress handlers do: a
// character passes, is replaced or is discarded. Keys that type no character
// (arrows, Home, End, the page keys, Delete, Tab, Shift+Insert) are left to
// the field, so editing, moving the focus and pasting work as usual; so are
// the desktop's editing keys Ctrl+V, Ctrl+C, Ctrl+X, Ctrl+A and Ctrl+Z, which
// are commands, not characters (a paste still passes the paste guard).

#include <QKeyEvent>
#include <QObject>
#include <optional>

namespace tarvenix {

// The character a key press types: its control character for Backspace,
// Enter, Escape and Ctrl+letter (Ctrl+V is 22, Ctrl+H is 8, Ctrl+M is 13), 127
// for Ctrl+Backspace, 10 for Ctrl+Enter, 0 (no character, which every filter
// discards) for any other key with Ctrl that carries text (Ctrl+comma) and for
// every key that carries text with Alt or Super held but not AltGr (Alt+5:
// Alt with a key is a system key), the typed text otherwise (AltGr+a "ą");
// nullopt for a key that types nothing. Characters beyond ASCII come back as
// they are (above 0x7F).
std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

// A key press that carries a printable character while Alt or Super is held
// but not AltGr (Alt+y, Super+a): a system key, which types nothing in any
// text field.
bool IsSystemKeyWithText(const QKeyEvent& event);

class TypedKeyFilter : public QObject {
  Q_OBJECT

 public:
  using CharacterFilter = std::optional<char> (*)(char);

  TypedKeyFilter(CharacterFilter filter, QObject* parent);

  // Starts filtering the key presses of `field`.
  void watch(QObject& field);

  // With `filter` set, typed characters are judged by it instead (any
  // character, also beyond ASCII); nullptr goes back to the first filter.
  using WideFilter = std::optional<char32_t> (*)(char32_t);
  void setWideFilter(WideFilter filter) { wideFilter_ = filter; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Ctrl+V pastes only a text each character of which the filter lets
  // through unchanged; otherwise it pastes nothing.
  void checkPastes() { checksPastes_ = true; }

 private:
  bool refusesPaste(const QKeyEvent& event) const;
  std::optional<char32_t> judge(char32_t typed) const;
  bool filterKeyPress(QObject& field, const QKeyEvent& event);

  CharacterFilter filter_;
  WideFilter wideFilter_ = nullptr;
  bool checksPastes_ = false;
  bool deliveringReplacement_ = false;
};

// Memo1KeyPress: digits, ".", Backspace and Enter; "," types "."; while
// the list takes the modeller's notation, every printable character.
class InputListKeyFilter : public TypedKeyFilter {
  Q_OBJECT

 public:
  explicit InputListKeyFilter(QObject* parent);
  void setTakesEveryPrintable(bool on);
};

// Edit1KeyPress (both scale fields): digits and Backspace; Ctrl+V pastes
// digits only.
class ScaleFieldKeyFilter : public TypedKeyFilter {
  Q_OBJECT

 public:
  explicit ScaleFieldKeyFilter(QObject* parent);
};

}  // namespace tarvenix
