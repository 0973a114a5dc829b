// SPDX-License-Identifier: GPL-3.0-or-later
// The Scale menu's questions driven by keys alone: Find the scale… and Scale
// speed… open from the menu by their letters, answer as the lengths are
// typed, Use writes the ratio into the scale fields, and every run starts
// empty; in each language, with screen-reader names and Qt's own buttons
// in the window's language.

#include <QApplication>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QTest>

#include "lang/languages.h"
#include "lang/qt_dialog_texts.h"
#include "lang/scale_menu_texts.h"
#include "lang/scale_question_texts.h"
#include "main_window_fixture.h"
#include "ui/scale_questions/find_scale_dialog.h"
#include "ui/scale_questions/question_form.h"
#include "ui/scale_questions/scale_speed_dialog.h"
#include "widgets/automatic_accelerators.h"

namespace tarvenix::testing {
namespace {

// The letter a caption marks with "&".
QChar MarkedLetter(std::string_view caption) {
  const QString text = QString::fromUtf8(caption);
  const qsizetype at = text.indexOf(u'&');
  return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

Qt::Key KeyOf(QChar letter) { return static_cast<Qt::Key>(letter.toUpper().unicode()); }

class ScaleQuestionsTest : public MainWindowTest {
 protected:
  QLineEdit* Numerator() const { return Named<QLineEdit>("Edit1"); }
  QLineEdit* Denominator() const { return Named<QLineEdit>("Edit2"); }

  // Opens the Scale menu with Alt and its letter, then types the automatic
  // letter of the entry named `item`; returns the dialog it opened.
  template <class Dialog>
  Dialog* OpenByKeys(const char* item) {
    QMenu* menu = Named<QMenu>(kScaleMenu);
    QAction* entry = Named<QAction>(item);
    QStringList captions;
    for (const QAction* a : menu->actions()) captions.append(a->text());
    const qsizetype position = AutomaticAccelerators(captions).at(menu->actions().indexOf(entry));
    EXPECT_GE(position, 0) << entry->text().toStdString();
    if (position < 0) return nullptr;
    const QChar menuLetter = MarkedLetter(TextsOf(CurrentLanguage).scaleMenu.title.caption);
    // The offscreen platform gives the window back its activation only when asked.
    if (!form->isActiveWindow()) form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(QTest::qWaitFor([this] {
      return QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == form.get();
    }));
    QTest::keyClick(QApplication::focusWidget(), KeyOf(menuLetter), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
    QTest::keyClicks(menu, entry->text().at(position).toLower());
    Dialog* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      dialog = form->findChild<Dialog*>(QLatin1String(Dialog::kName));
      return dialog != nullptr && dialog->isVisible() && QApplication::focusWidget() != nullptr &&
             QApplication::focusWidget()->window() == dialog;
    }));
    return dialog;
  }

  // Types into the focused control.
  static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  template <class Dialog>
  static QString Shown(Dialog* dialog, const char* name) {
    return dialog->template findChild<QLineEdit*>(QLatin1String(name))->text();
  }

  template <class Dialog>
  bool Closed(Dialog* dialog) {
    QPointer<Dialog> watched(dialog);
    return QTest::qWaitFor([&] { return watched.isNull(); });
  }
};

TEST_F(ScaleQuestionsTest, FindTheScaleByKeysWritesTheExactRatioOrTheNamedScale) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    const FindScaleTexts& t = ScaleQuestionTextsOf(language.index).findScale;
    auto* dialog = OpenByKeys<FindScaleDialog>(kFindScaleItem);
    ASSERT_NE(dialog, nullptr) << language.name;
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(t.title));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), FindScaleDialog::kFull);
    Type("6655 mm");
    Key(Qt::Key_Tab);
    Type("92.5 mm");
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kRatio), "1 : 71.946") << language.name;
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kNearest), QString::fromUtf8(t.nearestForm).arg("1:72", "-0.075"));
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kExact), "37 / 2662");
    Key(Qt::Key_Return);  // Use, the exact ratio
    EXPECT_TRUE(Closed(dialog)) << language.name;
    EXPECT_EQ(Numerator()->text(), "37");
    EXPECT_EQ(Denominator()->text(), "2662");

    // Again: it starts empty; the named scale chosen by its letter.
    dialog = OpenByKeys<FindScaleDialog>(kFindScaleItem);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kFull), "");
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kMeasured), "");
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kRatio), "");
    Type("66 ft");
    Key(Qt::Key_Tab);
    Type("128 mm");
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kRatio), "1 : 157.163");
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kNearest), QString::fromUtf8(t.nearestForm).arg("N (1:160)", "-1.773"));
    Key(KeyOf(MarkedLetter(t.useNamed)), Qt::AltModifier);
    auto* named = dialog->findChild<QRadioButton*>(FindScaleDialog::kUseNamed);
    EXPECT_TRUE(QTest::qWaitFor([named] { return named->isChecked(); })) << language.name;
    Key(KeyOf(MarkedLetter(t.use)), Qt::AltModifier);
    EXPECT_TRUE(Closed(dialog));
    EXPECT_EQ(Numerator()->text(), "1");
    EXPECT_EQ(Denominator()->text(), "160");
  }
}

// Alt or Super with a key that is no letter of the dialog types nothing into
// its fields; the dialog's own letters still work.
TEST_F(ScaleQuestionsTest, AltAndSuperTypeNothingInTheFields) {
  const FindScaleTexts& t = ScaleQuestionTextsOf(CurrentLanguage).findScale;
  auto* dialog = OpenByKeys<FindScaleDialog>(kFindScaleItem);
  ASSERT_NE(dialog, nullptr);
  Type("6655");
  Key(Qt::Key_Q, Qt::AltModifier);
  Key(Qt::Key_A, Qt::MetaModifier);
  Key(Qt::Key_5, Qt::AltModifier);
  Type(" mm");
  EXPECT_EQ(Shown(dialog, FindScaleDialog::kFull), "6655 mm");
  Key(KeyOf(MarkedLetter(t.measured)), Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), FindScaleDialog::kMeasured);
  Type("92.5");
  Key(Qt::Key_Z, Qt::MetaModifier);
  Type(" mm");
  EXPECT_EQ(Shown(dialog, FindScaleDialog::kMeasured), "92.5 mm");
  EXPECT_EQ(Shown(dialog, FindScaleDialog::kFull), "6655 mm");
  Key(KeyOf(MarkedLetter(t.use)), Qt::AltModifier);
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(Numerator()->text(), "37");
  EXPECT_EQ(Denominator()->text(), "2662");
}

TEST_F(ScaleQuestionsTest, EscapeLeavesTheScaleFieldsAsTheyWere) {
  Numerator()->setText("1");
  Denominator()->setText("50");
  auto* dialog = OpenByKeys<FindScaleDialog>(kFindScaleItem);
  ASSERT_NE(dialog, nullptr);
  Type("6655 mm");
  Key(Qt::Key_Tab);
  Type("92.5");  // no unit: no answer, the hint shows, Use is off
  EXPECT_EQ(Shown(dialog, FindScaleDialog::kRatio), "");
  EXPECT_FALSE(dialog->findChild<QPushButton*>(FindScaleDialog::kUse)->isEnabled());
  EXPECT_FALSE(dialog->findChild<QLabel*>(FindScaleDialog::kHint)->isHidden());
  Key(Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(Numerator()->text(), "1");
  EXPECT_EQ(Denominator()->text(), "50");
}

TEST_F(ScaleQuestionsTest, ScaleSpeedByKeysAnswersBothWaysAtTheFieldsScale) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    const ScaleSpeedTexts& t = ScaleQuestionTextsOf(language.index).scaleSpeed;
    Numerator()->setText("1");
    Denominator()->setText("87");
    auto* dialog = OpenByKeys<ScaleSpeedDialog>(kScaleSpeedItem);
    ASSERT_NE(dialog, nullptr) << language.name;
    EXPECT_EQ(dialog->findChild<QLabel*>(ScaleSpeedDialog::kScale)->text(), QString::fromUtf8(t.scale).arg(1).arg(87));
    EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kScaleKm), "1 km = 1149.425 cm, 1 mi = 728.276 in");
    Type("3 m");
    Key(Qt::Key_Tab);
    Type("6 s");
    EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kFullSpeed), "156.600 km/h, 97.307 mph") << language.name;
    Key(KeyOf(MarkedLetter(t.speed)), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), ScaleSpeedDialog::kSpeed) << language.name;
    Type("80 km/h");
    EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kTimeNeeded), "11.745 s");
    Key(KeyOf(MarkedLetter(t.distance)), Qt::AltModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("5 m");
    EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kTimeNeeded), "19.575 s");
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Closed(dialog));
  }
  // At N, and nothing kept from the last run.
  Numerator()->setText("1");
  Denominator()->setText("160");
  auto* dialog = OpenByKeys<ScaleSpeedDialog>(kScaleSpeedItem);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kScaleKm), "1 km = 625.000 cm, 1 mi = 396.000 in");
  for (const char* name : {ScaleSpeedDialog::kDistance, ScaleSpeedDialog::kTime, ScaleSpeedDialog::kSpeed,
                           ScaleSpeedDialog::kFullSpeed, ScaleSpeedDialog::kTimeNeeded}) {
    EXPECT_EQ(Shown(dialog, name), "") << name;
  }
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(ScaleQuestionsTest, ScaleSpeedSaysSoWhenTheFieldsHoldNoScale) {
  Numerator()->setText("");
  auto* dialog = OpenByKeys<ScaleSpeedDialog>(kScaleSpeedItem);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QLabel*>(ScaleSpeedDialog::kScale)->text(),
            QString::fromUtf8(ScaleQuestionTextsOf(CurrentLanguage).scaleSpeed.noScale));
  EXPECT_FALSE(dialog->findChild<QLineEdit*>(ScaleSpeedDialog::kDistance)->isEnabled());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(ScaleQuestionsTest, EntriesFieldsAndButtonsSpeakTheWindowsLanguage) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    const ScaleQuestionTexts& t = ScaleQuestionTextsOf(language.index);
    EXPECT_EQ(Named<QAction>(kFindScaleItem)->text(), QString::fromUtf8(t.findScaleItem.caption));
    EXPECT_EQ(Named<QAction>(kScaleSpeedItem)->text(), QString::fromUtf8(t.scaleSpeedItem.caption));
    const std::pair<const char*, std::string_view> findFields[] = {
        {FindScaleDialog::kFull, t.findScale.full},   {FindScaleDialog::kMeasured, t.findScale.measured},
        {FindScaleDialog::kRatio, t.findScale.ratio}, {FindScaleDialog::kNearest, t.findScale.nearest},
        {FindScaleDialog::kExact, t.findScale.exact},
    };
    auto* find = OpenByKeys<FindScaleDialog>(kFindScaleItem);
    ASSERT_NE(find, nullptr);
    for (const auto& [name, label] : findFields) {
      const QString spoken = find->findChild<QLineEdit*>(name)->accessibleName();
      EXPECT_EQ(spoken, AccessibleLabel(label)) << name;
      EXPECT_FALSE(spoken.isEmpty() || spoken.contains(u'&') || spoken.endsWith(u':')) << name;
    }
    // Qt's own Close button in the window's language where Qt's catalogue is installed.
    QPushButton* close = find->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    if (language.index != kEnglish && !QtCatalogue(language.index).isEmpty() && UseQtDialogTexts(language.index)) {
      EXPECT_NE(close->text().remove(u'&'), "Close") << language.name;
    }
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Closed(find));
    auto* speed = OpenByKeys<ScaleSpeedDialog>(kScaleSpeedItem);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->findChild<QLineEdit*>(ScaleSpeedDialog::kDistance)->accessibleName(),
              AccessibleLabel(t.scaleSpeed.distance));
    EXPECT_EQ(speed->findChild<QLineEdit*>(ScaleSpeedDialog::kSpeed)->accessibleName(),
              AccessibleLabel(t.scaleSpeed.speed));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Closed(speed));
  }
}

}  // namespace
}  // namespace tarvenix::testing
