// SPDX-License-Identifier: GPL-3.0-or-later
// Keys typed with modifiers: the key filters judge the character a key
// types, Ctrl with a key types the control character the keyboard gives it
// (Ctrl+H is Backspace), and Alt or Super with a key (not AltGr) is a system
// key that types nothing. Ctrl+M is Modeller notation's key, and the
// desktop's editing keys (Ctrl+V, Ctrl+C, Ctrl+X, Ctrl+Z) do what they do in
// any text field. The same keys type nothing in the fields of dialogs.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <string>

#include "field_typing.h"
#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

using ModifierKeysTest = MainWindowTest;

struct KeyCase {
  const char* what;
  Qt::Key key;
  const char* text;  // what the key types without Ctrl
  Qt::KeyboardModifiers modifiers;
  const char* inputList;   // after typing "12", the key, then "3"
  const char* scaleField;  // the same in a scale field
};

constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kSuper = Qt::MetaModifier;

const KeyCase kKeyCases[] = {
    {"Alt+e", Qt::Key_E, "e", kAlt, "123", "123"},
    {"Alt+k (no such menu)", Qt::Key_K, "k", kAlt, "123", "123"},
    {"Alt+minus", Qt::Key_Minus, "-", kAlt, "123", "123"},
    {"Alt+comma", Qt::Key_Comma, ",", kAlt, "123", "123"},
    {"Alt+5", Qt::Key_5, "5", kAlt, "123", "123"},
    {"Alt+Shift+5", Qt::Key_5, "5", kAlt | Qt::ShiftModifier, "123", "123"},
    {"Alt+Backspace", Qt::Key_Backspace, "\b", kAlt, "123", "123"},
    {"Alt+Enter", Qt::Key_Return, "\r", kAlt, "123", "123"},
    {"Alt+5 on the keypad", Qt::Key_5, "5", kAlt | Qt::KeypadModifier, "123", "123"},
    {"Super+x", Qt::Key_X, "x", kSuper, "123", "123"},
    {"Super+minus", Qt::Key_Minus, "-", kSuper, "123", "123"},
    {"Super+5", Qt::Key_5, "5", kSuper, "123", "123"},
    {"Super+comma", Qt::Key_Comma, ",", kSuper, "123", "123"},
    {"Ctrl+Super+H", Qt::Key_H, "h", kCtrl | kSuper, "123", "123"},
    {"AltGr+5 as a group switch", Qt::Key_5, "5", Qt::GroupSwitchModifier, "1253", "1253"},
    {"AltGr+comma reported as Ctrl+Alt", Qt::Key_Comma, ",", kCtrl | kAlt, "12.3", "123"},
    {"AltGr+e reported with Alt", Qt::Key_E, "\xC4\x99", kAlt, "123", "123"},
    {"AltGr+e reported as Ctrl+Alt", Qt::Key_E, "\xC4\x99", kCtrl | kAlt, "123", "123"},
    {"AltGr+q (@) reported as Ctrl+Alt", Qt::Key_Q, "@", kCtrl | kAlt, "123", "123"},
    {"AltGr+a as a group switch", Qt::Key_A, "\xC4\x85", Qt::GroupSwitchModifier, "123", "123"},
    {"Ctrl+H is Backspace", Qt::Key_H, "h", kCtrl, "13", "13"},
    {"Ctrl+Enter types a line feed", Qt::Key_Return, "\r", kCtrl, "123", "123"},
    {"Ctrl+Backspace types DEL", Qt::Key_Backspace, "\b", kCtrl, "123", "123"},
    {"Ctrl+comma types nothing", Qt::Key_Comma, ",", kCtrl, "123", "123"},
    {"Ctrl+5 types nothing", Qt::Key_5, "5", kCtrl, "123", "123"},
    {"Ctrl+C copies nothing selected", Qt::Key_C, "c", kCtrl, "123", "123"},
    {"Ctrl+V pastes", Qt::Key_V, "v", kCtrl, "129993", "129993"},
    {"Ctrl+X cuts nothing selected", Qt::Key_X, "x", kCtrl, "123", "123"},
    {"Ctrl+Z undoes the typing", Qt::Key_Z, "z", kCtrl, "3", "3"},
    {"Shift+Enter is Enter", Qt::Key_Return, "\r", Qt::ShiftModifier, "12\n3", "123"},
};

void TypeCase(QWidget* field, const KeyCase& c) {
  QTest::keyClicks(field, "12");
  QTest::sendKeyEvent(QTest::Press, field, c.key, QString::fromUtf8(c.text), c.modifiers);
  QTest::sendKeyEvent(QTest::Release, field, c.key, QString::fromUtf8(c.text), c.modifiers);
  QTest::keyClicks(field, "3");
}

TEST_F(ModifierKeysTest, InputListJudgesEveryTypedCharacter) {
  QApplication::clipboard()->setText("999");
  for (const KeyCase& c : kKeyCases) {
    Retype(Named<QPlainTextEdit>("Memo1"), "");
    TypeCase(Named<QPlainTextEdit>("Memo1"), c);
    EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), c.inputList) << c.what;
    EXPECT_FALSE(QApplication::activePopupWidget()) << c.what;
  }
}

TEST_F(ModifierKeysTest, ScaleFieldsJudgeEveryTypedCharacter) {
  QApplication::clipboard()->setText("999");
  for (QLineEdit* field : {Named<QLineEdit>("Edit1"), Named<QLineEdit>("Edit2")}) {
    for (const KeyCase& c : kKeyCases) {
      Retype(field, "");
      TypeCase(field, c);
      EXPECT_EQ(field->text(), c.scaleField) << field->objectName().toStdString() << ": " << c.what;
    }
  }
}

// A key that is a menu shortcut stays one: Alt+O opens the Options menu and
// types nothing.
TEST_F(ModifierKeysTest, AltWithAMenuLetterOpensTheMenu) {
  for (QWidget* field :
       {static_cast<QWidget*>(Named<QPlainTextEdit>("Memo1")), static_cast<QWidget*>(Named<QLineEdit>("Edit2"))}) {
    Retype(field, "4");
    QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget(), Named<QMenu>("Opcje1"));
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(TextOf(field), "4") << field->objectName().toStdString();
  }
}

// The same rule in the text fields of a dialog the window opens: Alt and
// Super with a key type nothing (AltGr types its character), while a
// button's Alt+letter still presses it and types nothing either.
TEST_F(ModifierKeysTest, DialogFieldsTypeNothingWithAltOrSuper) {
  QDialog dialog(form.get());
  auto* line = new QLineEdit(&dialog);
  auto* plain = new QPlainTextEdit(&dialog);
  auto* rich = new QTextEdit(&dialog);
  auto* spin = new QSpinBox(&dialog);
  spin->setRange(0, 99999);
  auto* combo = new QComboBox(&dialog);
  combo->setEditable(true);
  auto* yes = new QPushButton("&Yes", &dialog);
  int pressed = 0;
  QObject::connect(yes, &QPushButton::clicked, [&pressed] { ++pressed; });
  auto* layout = new QVBoxLayout(&dialog);
  for (QWidget* w : std::initializer_list<QWidget*>{line, plain, rich, spin, combo, yes}) layout->addWidget(w);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  struct Field {
    const char* what;
    QWidget* widget;
    std::function<QString()> text;
  };
  const Field fields[] = {
      {"line edit", line, [line] { return line->text(); }},
      {"plain text edit", plain, [plain] { return plain->toPlainText(); }},
      {"rich text edit", rich, [rich] { return rich->toPlainText(); }},
      {"spin box", spin, [spin] { return spin->text(); }},
      {"editable combo box", combo, [combo] { return combo->currentText(); }},
  };
  struct Typed {
    const char* what;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    bool types;
  };
  const Typed keys[] = {
      {"Alt+k", Qt::Key_K, "k", kAlt, false},
      {"Alt+5", Qt::Key_5, "5", kAlt, false},
      {"Alt+Shift+5", Qt::Key_5, "5", kAlt | Qt::ShiftModifier, false},
      {"Super+a", Qt::Key_A, "a", kSuper, false},
      {"Super+4", Qt::Key_4, "4", kSuper, false},
      {"AltGr+7", Qt::Key_7, "7", Qt::GroupSwitchModifier, true},
      {"AltGr+8 reported as Ctrl+Alt", Qt::Key_8, "8", kCtrl | kAlt, true},
  };
  for (const Field& field : fields) {
    for (const Typed& key : keys) {
      SCOPED_TRACE(std::string(field.what) + ", " + key.what);
      field.widget->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&field] { return field.widget->hasFocus(); }));
      QTest::keySequence(field.widget, QKeySequence::SelectAll);
      QTest::keyClick(field.widget, Qt::Key_Delete);
      QTest::keyClicks(field.widget, "12");
      QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key.key, QString::fromUtf8(key.text),
                          key.modifiers);
      QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key.key, QString::fromUtf8(key.text),
                          key.modifiers);
      QTest::keyClicks(field.widget, "3");
      EXPECT_EQ(field.text().toStdString(), key.types ? std::string("12") + key.text + "3" : std::string("123"));
    }
    // Alt+Y is the button's letter: it presses the button and types nothing.
    const int before = pressed;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, kAlt);
    // A button pressed by its letter is clicked a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == before + 1; })) << field.what;
    EXPECT_FALSE(field.text().contains(u'y')) << field.what;
  }
}

}  // namespace
}  // namespace tarvenix::testing
