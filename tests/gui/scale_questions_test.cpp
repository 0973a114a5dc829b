// SPDX-License-Identifier: GPL-3.0-or-later
// The Scale menu's questions driven by keys alone: Find the scale…, Scale
// speed…, Print scale rule… and Areas and weights… open from the menu by
// their letters, answer as the values are typed, Use writes the ratio into
// the scale fields, and every run starts empty; in each language, with
// screen-reader names, letters of their own in every dialog and Qt's own
// buttons in the window's language.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include "lang/languages.h"
#include "lang/qt_dialog_texts.h"
#include "lang/scale_menu_texts.h"
#include "lang/scale_question_texts.h"
#include "main_window_fixture.h"
#include "ui/scale_questions/find_scale_dialog.h"
#include "ui/scale_questions/measure_dialog.h"
#include "ui/scale_questions/question_form.h"
#include "ui/scale_questions/scale_speed_dialog.h"
#include "ui/scale_rule/scale_rule_dialog.h"
#include "widgets/automatic_accelerators.h"
#include "widgets/component_names.h"
#include "widgets/component_properties.h"

namespace tarvenix::testing {
namespace {

// The letter a caption marks with "&".
QChar MarkedLetter(std::string_view caption) {
  // The text is converted from UTF-8 before it is searched, so the letter after "&" is read whole
  // even when it takes more than one byte. A missing "&", or one at the very end, gives a null
  // QChar.
  const QString text = QString::fromUtf8(caption);
  const qsizetype at = text.indexOf(u'&');
  return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// Qt's key codes for the Latin letters and digits equal the character codes of the capitals and
// digits, so "f" becomes "F" and then Qt::Key_F.
Qt::Key KeyOf(QChar letter) { return static_cast<Qt::Key>(letter.toUpper().unicode()); }

// Works the dialogs as a user without a mouse would. OpenByKeys opens one from the Scale menu and
// returns once it has the focus; Type and Key then send to whatever control is focused, so the
// focus is the state that the steps of a test share. Label and Shown read the answers back, and
// Closed waits for the end. A dialog has to be closed before the next is opened, because
// OpenByKeys first waits for the focus to be in the main window.
class ScaleQuestionsTest : public MainWindowTest {
 protected:
  QLineEdit* Numerator() const { return Named<QLineEdit>("Edit1"); }
  QLineEdit* Denominator() const { return Named<QLineEdit>("Edit2"); }

  // Opens the Scale menu with Alt and its letter, then types the automatic
  // letter of the entry named `item`; returns the dialog it opened.
  template <class Dialog>
  Dialog* OpenByKeys(const char* item) {
    // For dialogs that carry their object name as kName. The others pass a name from
    // component_name to the overload below.
    return OpenByKeys<Dialog>(item, Dialog::kName);
  }

  // Returns null when the entry has no automatic letter or the dialog does not show up. It checks
  // with EXPECT because gtest's ASSERT macros work only in functions that return void, so callers
  // must test the pointer themselves.
  template <class Dialog>
  Dialog* OpenByKeys(const char* item, const char* dialogName) {
    QMenu* menu = Named<QMenu>(kScaleMenu);
    QAction* entry = Named<QAction>(item);
    QStringList captions;
    // Separators are kept in the list with their empty texts, so an index in captions is also an
    // index in the menu's actions.
    for (const QAction* a : menu->actions()) captions.append(a->text());
    const qsizetype position = AutomaticAccelerators(captions).at(menu->actions().indexOf(entry));
    // The position counts characters in the caption. A negative one means that no automatic letter
    // was given, and then there is nothing to type.
    EXPECT_GE(position, 0) << entry->text().toStdString();
    if (position < 0) return nullptr;
    // Read from the texts of CurrentLanguage, so the letter follows the last language selected in
    // the window.
    const QChar menuLetter = MarkedLetter(TextsOf(CurrentLanguage).scaleMenu.title.caption);
    // The offscreen platform gives the window back its activation only when asked.
    if (!form->isActiveWindow()) form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // An active window may not have a focused control yet, and the key press below needs one to go
    // to.
    EXPECT_TRUE(QTest::qWaitFor([this] {
      return QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == form.get();
    }));
    QTest::keyClick(QApplication::focusWidget(), KeyOf(menuLetter), Qt::AltModifier);
    // The entry's letter may only be typed once the Scale menu is the active popup; earlier it
    // would go to the window.
    EXPECT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
    QTest::keyClicks(menu, entry->text().at(position).toLower());
    Dialog* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      // The dialog is looked up among the main window's children by type and name on each turn,
      // because it may not exist yet. Being visible is not enough: the first Type or Key after the
      // return goes to the focused control, which must already belong to this dialog.
      dialog = form->findChild<Dialog*>(QLatin1String(dialogName));
      return dialog != nullptr && dialog->isVisible() && QApplication::focusWidget() != nullptr &&
             QApplication::focusWidget()->window() == dialog;
    }));
    return dialog;
  }

  // Types into the focused control.
  static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  // Sends to the control focused at the time of the call, so after a Tab or an Alt letter the next
  // call reaches the new control.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  template <class Dialog>
  static QString Label(Dialog* dialog, const char* name) {
    // The label must exist under this name, as the result of the lookup is used at once. The
    // template keyword is needed because the type of dialog depends on the parameter.
    return dialog->template findChild<QLabel*>(QLatin1String(name))->text();
  }

  template <class Dialog>
  static QString Shown(Dialog* dialog, const char* name) {
    // Reads typed fields and answer fields alike, as both are line edits in the dialogs it is used
    // on.
    return dialog->template findChild<QLineEdit*>(QLatin1String(name))->text();
  }

  template <class Dialog>
  bool Closed(Dialog* dialog) {
    // A QPointer turns null when its object is destroyed, so this waits for the dialog to be
    // deleted and not just hidden. After that the next OpenByKeys cannot find the old dialog under
    // the same name.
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
    // The full-size field has the focus from the start, which is why the test can type without
    // choosing a field first.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), FindScaleDialog::kFull);
    Type("6655 mm");
    Key(Qt::Key_Tab);
    Type("92.5 mm");
    // 6655 / 92.5 = 71.9459, shown with three decimals. The answer is there without any key to
    // confirm it.
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kRatio), "1 : 71.946") << language.name;
    // The second value is the deviation from the named scale in percent: (71.9459 − 72) / 72 =
    // −0.075 %.
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kNearest), QString::fromUtf8(t.nearestForm).arg("1:72", "-0.075"));
    // The exact ratio is the measured length over the full one in whole numbers: 92.5 / 6655 = 925
    // / 66550, and dividing both by 25 gives 37 / 2662.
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
    // Units may be mixed: 66 ft is 20116.8 mm, and 20116.8 / 128 = 157.1625. Against 160 that is
    // −1.773 %, the deviation expected in the next check.
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kRatio), "1 : 157.163");
    EXPECT_EQ(Shown(dialog, FindScaleDialog::kNearest), QString::fromUtf8(t.nearestForm).arg("N (1:160)", "-1.773"));
    Key(KeyOf(MarkedLetter(t.useNamed)), Qt::AltModifier);
    auto* named = dialog->findChild<QRadioButton*>(FindScaleDialog::kUseNamed);
    // The choice has to be waited for, since a button's letter takes effect a moment after the
    // key. Pressing Use earlier could still write the exact ratio.
    EXPECT_TRUE(QTest::qWaitFor([named] { return named->isChecked(); })) << language.name;
    Key(KeyOf(MarkedLetter(t.use)), Qt::AltModifier);
    EXPECT_TRUE(Closed(dialog));
    // The named scale's own numbers are written, 1 and 160, and not the ratio of the two lengths.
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
  // Typing goes on where it stopped, without choosing the field again. The text reads "6655 mm"
  // only if the three key presses before it left no character behind and did not move the focus.
  Type(" mm");
  EXPECT_EQ(Shown(dialog, FindScaleDialog::kFull), "6655 mm");
  Key(KeyOf(MarkedLetter(t.measured)), Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), FindScaleDialog::kMeasured);
  Type("92.5");
  Key(Qt::Key_Z, Qt::MetaModifier);
  Type(" mm");
  EXPECT_EQ(Shown(dialog, FindScaleDialog::kMeasured), "92.5 mm");
  // The first field is read again after the keys sent in the second one, so a character that went
  // to the wrong field would show here.
  EXPECT_EQ(Shown(dialog, FindScaleDialog::kFull), "6655 mm");
  Key(KeyOf(MarkedLetter(t.use)), Qt::AltModifier);
  EXPECT_TRUE(Closed(dialog));
  // The same two lengths as in the test above, so Use must write the same 37 / 2662.
  EXPECT_EQ(Numerator()->text(), "37");
  EXPECT_EQ(Denominator()->text(), "2662");
}

TEST_F(ScaleQuestionsTest, EscapeLeavesTheScaleFieldsAsTheyWere) {
  // Known numbers that differ from the answer to the lengths typed below, so a write by the dialog
  // would be seen.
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
  // Return must do nothing while Use is off: the dialog stays open, and only Escape closes it.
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
    // The scale is set before the dialog is opened, because the dialog takes it from the fields.
    // It is set again for each language, as a language switch resets the fields to 1 and 1.
    Numerator()->setText("1");
    Denominator()->setText("87");
    auto* dialog = OpenByKeys<ScaleSpeedDialog>(kScaleSpeedItem);
    ASSERT_NE(dialog, nullptr) << language.name;
    EXPECT_EQ(dialog->findChild<QLabel*>(ScaleSpeedDialog::kScale)->text(), QString::fromUtf8(t.scale).arg(1).arg(87));
    // One kilometre at 1:87 is 100000 cm / 87 = 1149.425 cm, and one mile is 63360 in / 87 =
    // 728.276 in. Both are shown before anything is typed.
    EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kScaleKm), "1 km = 1149.425 cm, 1 mi = 728.276 in");
    Type("3 m");
    Key(Qt::Key_Tab);
    Type("6 s");
    // 3 m in 6 s is 0.5 m/s on the model; × 87 that is 43.5 m/s, or 156.6 km/h, or 97.307 mph.
    EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kFullSpeed), "156.600 km/h, 97.307 mph") << language.name;
    Key(KeyOf(MarkedLetter(t.speed)), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), ScaleSpeedDialog::kSpeed) << language.name;
    Type("80 km/h");
    // The other way round: 3 m on the model stand for 261 m, which take 11.745 s at 80 km/h. The
    // distance typed for the first answer is used for this one too.
    EXPECT_EQ(Shown(dialog, ScaleSpeedDialog::kTimeNeeded), "11.745 s");
    Key(KeyOf(MarkedLetter(t.distance)), Qt::AltModifier);
    // Selects the old "3 m", so that the new distance replaces it instead of being added to it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("5 m");
    // A new distance renews the time needed while the speed stays as typed: 5 m × 87 = 435 m, and
    // at 80 km/h that takes 19.575 s.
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
  // The three typed fields and the two answers that depend on them must be empty. The line for one
  // kilometre and one mile is filled all the same, as it needs just the scale.
  for (const char* name : {ScaleSpeedDialog::kDistance, ScaleSpeedDialog::kTime, ScaleSpeedDialog::kSpeed,
                           ScaleSpeedDialog::kFullSpeed, ScaleSpeedDialog::kTimeNeeded}) {
    EXPECT_EQ(Shown(dialog, name), "") << name;
  }
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(ScaleQuestionsTest, ScaleSpeedSaysSoWhenTheFieldsHoldNoScale) {
  // One empty scale field is enough for there to be no scale. The dialog still opens, but says so
  // and does not let a distance be typed.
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
    EXPECT_EQ(Named<QAction>(kScaleRuleItem)->text(), QString::fromUtf8(t.scaleRuleItem.caption));
    EXPECT_EQ(Named<QAction>(kMeasuresItem)->text(), QString::fromUtf8(t.measuresItem.caption));
    EXPECT_EQ(HintOf(*Named<QAction>(kScaleRuleItem)), QString::fromUtf8(t.scaleRuleItem.hint));
    EXPECT_EQ(HintOf(*Named<QAction>(kMeasuresItem)), QString::fromUtf8(t.measuresItem.hint));
    // Pairs each field with the text of its label, so that one loop can compare the name a screen
    // reader gets with the label on screen.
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
      // Checked apart from AccessibleLabel, which also gives the expected value above: a spoken
      // name has no "&" and no colon at its end, whatever that function returns.
      EXPECT_FALSE(spoken.isEmpty() || spoken.contains(u'&') || spoken.endsWith(u':')) << name;
    }
    // Qt's own Close button in the window's language where Qt's catalogue is installed.
    QPushButton* close = find->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    // The check is skipped in English, where "Close" is the right text, and where the catalogue is
    // not found or cannot be put to use.
    if (language.index != kEnglish && !QtCatalogue(language.index).isEmpty() && UseQtDialogTexts(language.index)) {
      EXPECT_NE(close->text().remove(u'&'), "Close") << language.name;
    }
    // The first dialog has to be gone before the second is opened, since the menu letter is sent
    // to the main window.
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

namespace names = component_name;

// The letters a dialog's texts mark with "&", one each, no two alike.
void ExpectLettersOfTheirOwn(std::initializer_list<std::string_view> captions, const std::string& where) {
  QSet<QChar> letters;
  for (const std::string_view caption : captions) {
    // The letter comes in lower case, so "&Scale" and "re&set" would count as the same letter, as
    // they do on the keyboard.
    const QChar letter = MarkedLetter(caption);
    EXPECT_FALSE(letter.isNull()) << where << ": no letter in " << caption;
    // EXPECT lets the loop go through all the captions, so one run reports each missing or
    // repeated letter of the dialog.
    EXPECT_FALSE(letters.contains(letter))
        << where << ": a second " << QString(letter).toStdString() << " in " << caption;
    letters.insert(letter);
  }
}

// Every text of the two newer dialogs in every language: none empty, the
// placeholders their use fills, and letters of their own in each dialog.
TEST(ScaleQuestionTextsTest, RuleAndMeasureTextsAreWholeInEveryLanguage) {
  for (const Language& language : Languages) {
    const ScaleQuestionTexts& t = ScaleQuestionTextsOf(language.index);
    const ScaleRuleTexts& r = t.scaleRule;
    const MeasureTexts& m = t.measures;
    // The texts that are shown as they stand. Those with places to fill are left to the next loop,
    // where finding the placeholder also proves that the text is not empty.
    for (const std::string_view text : {t.scaleRuleItem.caption,
                                        t.scaleRuleItem.hint,
                                        t.measuresItem.caption,
                                        t.measuresItem.hint,
                                        r.title,
                                        r.scale,
                                        r.scaleHint,
                                        r.marks,
                                        r.length,
                                        r.lengthHint,
                                        r.print,
                                        r.savePdf,
                                        r.saveSvg,
                                        r.pdfKind,
                                        r.svgKind,
                                        m.title,
                                        m.measure,
                                        m.area,
                                        m.volume,
                                        m.weight,
                                        m.value,
                                        m.output,
                                        m.asGiven,
                                        m.toModel,
                                        m.toFull,
                                        m.answer}) {
      EXPECT_FALSE(text.empty()) << language.name;
    }
    // Each text with the number of values its use fills in. A translation that drops a placeholder
    // would lose a value, such as one end of the allowed range of lengths.
    for (const auto& [text, count] : {std::pair{r.lengthRange, 2}, std::pair{r.tooFine, 2}, std::pair{r.printed, 1},
                                      std::pair{r.saved, 1}, std::pair{m.valueHint, 1}}) {
      for (int n = 1; n <= count; ++n) {
        // arg() replaces the "%1" inside "%%1" and leaves the first percent sign, so n = 2 gives
        // "%2", the placeholder to look for.
        EXPECT_TRUE(QString::fromUtf8(text).contains(QStringLiteral("%%1").arg(n))) << language.name << ": " << text;
      }
    }
    // The pattern in brackets at the end is what a Qt file dialog filters by, so it must stay the
    // same whatever words a translation puts before it.
    EXPECT_TRUE(r.pdfKind.ends_with("(*.pdf)")) << r.pdfKind;
    EXPECT_TRUE(r.svgKind.ends_with("(*.svg)")) << r.svgKind;
    // Only texts that mark a letter belong in these lists; titles and hints would fail for having
    // none. The two dialogs are checked apart, so they may use the same letters.
    ExpectLettersOfTheirOwn({r.scale, r.marks, r.length, r.print, r.savePdf, r.saveSvg}, language.name);
    ExpectLettersOfTheirOwn({m.measure, m.value, m.output, m.toModel, m.toFull, m.answer}, language.name);
  }
}

// The Scale menu's entries without a letter of their own get one each from
// their captions, none shared, in every language.
TEST_F(ScaleQuestionsTest, EveryScaleMenuEntryGetsALetterOfItsOwn) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    QStringList captions;
    for (const QAction* a : Named<QMenu>(kScaleMenu)->actions()) captions.append(a->text());
    // All the captions are passed at once, because letters that must not collide can only be given
    // out with the whole menu in view.
    const QList<qsizetype> positions = AutomaticAccelerators(captions);
    QSet<QChar> letters;
    for (qsizetype i = 0; i < captions.size(); ++i) {
      if (captions[i].isEmpty()) continue;  // a separator
      const qsizetype marked = captions[i].indexOf(u'&');
      // An automatic position points at the letter itself, while a letter marked in the caption
      // stands one place after its "&". With neither, −1 makes the check below fail and name the
      // caption.
      const qsizetype at = positions[i] >= 0 ? positions[i] : (marked >= 0 ? marked + 1 : -1);
      ASSERT_GE(at, 0) << language.name << ": no letter for " << captions[i].toStdString();
      // Compared in lower case, because the same key types both forms.
      const QChar letter = captions[i].at(at).toLower();
      EXPECT_FALSE(letters.contains(letter)) << language.name << ": " << captions[i].toStdString();
      letters.insert(letter);
    }
  }
}

TEST_F(ScaleQuestionsTest, AreasAndWeightsByKeysAnswerAtTheFieldsScale) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    const ScaleQuestionTexts& all = ScaleQuestionTextsOf(language.index);
    const MeasureTexts& t = all.measures;
    // At 1:6 the factors are small enough to follow by hand: 36 for an area and 216 for a volume
    // or a weight.
    Numerator()->setText("1");
    Denominator()->setText("6");
    auto* dialog = OpenByKeys<MeasureDialog>(kMeasuresItem, names::kMeasuresDialog);
    ASSERT_NE(dialog, nullptr) << language.name;
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(t.title));
    EXPECT_EQ(Label(dialog, names::kMeasureScale), QString::fromUtf8(all.scaleSpeed.scale).arg(1).arg(6));
    auto* measures = dialog->findChild<QComboBox*>(names::kMeasureList);
    auto* output = dialog->findChild<QComboBox*>(names::kMeasureOutputList);
    // Measures are found by the data behind the list entry, which is the same in all the
    // languages, and not by the text shown.
    EXPECT_EQ(measures->itemText(measures->findData("weight")), QString::fromUtf8(t.weight));
    // The first output choice keeps the unit of the typed value, so the answer below comes in kg
    // without a unit being chosen.
    EXPECT_EQ(output->currentText(), QString::fromUtf8(t.asGiven));
    // Sets the list directly, not by keys, so the focus has to be brought to the value field by
    // its letter before typing.
    measures->setCurrentIndex(measures->findData("weight"));
    Key(KeyOf(MarkedLetter(t.value)), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), names::kMeasureValueField) << language.name;
    Type("850 kg");
    // A weight goes by the cube of the scale: 850 / 6³ = 850 / 216 = 3.935 kg.
    EXPECT_EQ(Label(dialog, names::kMeasureAnswer), "3.935 kg") << language.name;
    EXPECT_EQ(Label(dialog, names::kMeasureHint), "");
    // To full size: × 6³.
    // (A button's letter clicks it a moment later.)
    Key(KeyOf(MarkedLetter(t.toFull)), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Label(dialog, names::kMeasureAnswer) == "183600.000 kg"; }))
        << language.name << ": " << Label(dialog, names::kMeasureAnswer).toStdString();
    // Going back to model size must give the first answer again: turning round works from the
    // typed 850 kg and not from the answer last shown.
    Key(KeyOf(MarkedLetter(t.toModel)), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Label(dialog, names::kMeasureAnswer) == "3.935 kg"; }));
    // An area goes by the square; "as given" keeps the value's unit, another is chosen by its abbreviation.
    measures->setCurrentIndex(measures->findData("area"));
    Key(KeyOf(MarkedLetter(t.value)), Qt::AltModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QString::fromUtf8("16.2 m²"));
    // 16.2 m² / 6² = 0.45 m². The value typed before was a weight; it is selected and replaced,
    // since it has no meaning as an area.
    EXPECT_EQ(Label(dialog, names::kMeasureAnswer), QString::fromUtf8("0.450 m²")) << language.name;
    // Changing the unit renews the answer at once, without the value being typed again: 0.45 m² is
    // 4500 cm².
    output->setCurrentIndex(output->findData(QString::fromUtf8("cm²")));
    EXPECT_EQ(Label(dialog, names::kMeasureAnswer), QString::fromUtf8("4500.000 cm²"));
    // The answer's letter reaches it, and the keyboard selects and copies it.
    Key(KeyOf(MarkedLetter(t.answer)), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), names::kMeasureAnswer) << language.name;
    Key(Qt::Key_A, Qt::ControlModifier);
    // The answer is a label, yet it takes the focus and lets its whole text be selected by keys,
    // unit included.
    EXPECT_EQ(dialog->template findChild<QLabel*>(names::kMeasureAnswer)->selectedText(),
              QString::fromUtf8("4500.000 cm²"));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Closed(dialog));
  }
  // Nothing kept from the last run.
  auto* dialog = OpenByKeys<MeasureDialog>(kMeasuresItem, names::kMeasuresDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Shown(dialog, names::kMeasureValueField), "");
  EXPECT_EQ(Label(dialog, names::kMeasureAnswer), "");
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Closed(dialog));
}

// A value without a unit of its measure gives no answer but the hint, which
// names the measure's units.
TEST_F(ScaleQuestionsTest, AreasAndWeightsHintAtAValueTheyCannotRead) {
  form->selectLanguage(kGerman);
  const MeasureTexts& t = ScaleQuestionTextsOf(kGerman).measures;
  Numerator()->setText("1");
  Denominator()->setText("6");
  auto* dialog = OpenByKeys<MeasureDialog>(kMeasuresItem, names::kMeasuresDialog);
  ASSERT_NE(dialog, nullptr);
  auto* measures = dialog->findChild<QComboBox*>(names::kMeasureList);
  measures->setCurrentIndex(measures->findData("volume"));
  Key(KeyOf(MarkedLetter(t.value)), Qt::AltModifier);
  // Three ways of not being readable as a volume: no unit, a unit of another measure, and a word
  // where the number should be.
  for (const char* unreadable : {"850", "850 kg", "zwei l"}) {
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(unreadable);
    EXPECT_EQ(Label(dialog, names::kMeasureAnswer), "") << unreadable;
    // The units offered are those of the chosen measure, here volume. They are the same strings in
    // the hint whatever was typed.
    EXPECT_EQ(Label(dialog, names::kMeasureHint),
              QString::fromUtf8(t.valueHint).arg(QString::fromUtf8("cm³, m³, l, in³, ft³")))
        << unreadable;
  }
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("2 l");
  // 2 l / 6³ = 0.00926 l, shown with three decimals. A readable value after the wrong ones brings
  // the answer back and clears the hint.
  EXPECT_EQ(Label(dialog, names::kMeasureAnswer), "0.009 l");
  EXPECT_EQ(Label(dialog, names::kMeasureHint), "");
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(ScaleQuestionsTest, AreasAndWeightsSayWhenTheFieldsHoldNoScale) {
  // A zero denominator counts as no scale, just like the empty numerator in the test for scale
  // speed, and the same text is shown for it.
  Denominator()->setText("0");
  auto* dialog = OpenByKeys<MeasureDialog>(kMeasuresItem, names::kMeasuresDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Label(dialog, names::kMeasureScale),
            QString::fromUtf8(ScaleQuestionTextsOf(CurrentLanguage).scaleSpeed.noScale));
  EXPECT_FALSE(dialog->findChild<QLineEdit*>(names::kMeasureValueField)->isEnabled());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Closed(dialog));
}

// Print scale rule… takes the scale fields' ratio, marks in feet, 300 mm;
// what cannot be laid out is said in the window's language and leaves the
// buttons off.
TEST_F(ScaleQuestionsTest, ScaleRuleByKeysTakesTheFieldsScaleAndSaysWhatIsWrong) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    const ScaleRuleTexts& t = ScaleQuestionTextsOf(language.index).scaleRule;
    Numerator()->setText("1");
    Denominator()->setText("56");
    auto* dialog = OpenByKeys<ScaleRuleDialog>(kScaleRuleItem, names::kScaleRuleDialog);
    ASSERT_NE(dialog, nullptr) << language.name;
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(t.title));
    EXPECT_EQ(Shown(dialog, names::kRuleScaleField), "1 / 56");
    EXPECT_EQ(dialog->findChild<QComboBox*>(names::kRuleMarksList)->currentText(), "ft");
    EXPECT_EQ(Shown(dialog, names::kRuleLengthField), "300 mm");
    // Asserted before the rule is read below, because an optional without a value must not be
    // dereferenced.
    ASSERT_TRUE(dialog->rule().has_value());
    EXPECT_EQ(dialog->rule()->title, "1:56 (ft)");
    // 300 mm in whole micrometres.
    EXPECT_EQ(dialog->rule()->lengthMicrometres, 300'000);
    // The preview holds a drawing exactly when there is a rule to draw; the wrong cases below
    // check the opposite.
    EXPECT_TRUE(dialog->findChild<RulePreview*>(names::kRulePreview)->drawing().has_value());
    auto* print = dialog->findChild<QPushButton*>(names::kRulePrintButton);
    auto* pdf = dialog->findChild<QPushButton*>(names::kRulePdfButton);
    auto* svg = dialog->findChild<QPushButton*>(names::kRuleSvgButton);
    EXPECT_EQ(print->text(), QString::fromUtf8(t.print));
    EXPECT_EQ(pdf->text(), QString::fromUtf8(t.savePdf));
    EXPECT_EQ(svg->text(), QString::fromUtf8(t.saveSvg));
    for (QPushButton* button : {print, pdf, svg}) EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(dialog->findChild<QLabel*>(names::kRuleProblem)->isHidden());

    struct Wrong {
      const char* scale;
      const char* length;
      // A QString and not a plain text, because some of the messages are filled with values before
      // they are compared.
      QString problem;
    };
    for (const Wrong& wrong : {
             Wrong{"1 / 56", "300", QString::fromUtf8(t.lengthHint)},
             Wrong{"1 / 56", "5 mm", QString::fromUtf8(t.lengthRange).arg("10", "2000")},
             Wrong{"1 / 56", "3 m", QString::fromUtf8(t.lengthRange).arg("10", "2000")},
             Wrong{"1 : 0", "300 mm", QString::fromUtf8(t.scaleHint)},
             Wrong{"1 / 2000000", "300 mm", QString::fromUtf8(t.tooFine).arg("1:2000000", "ft")},
         }) {
      // Both fields are typed anew for each case, so nothing wrong is left over from the one
      // before. While only the scale has been replaced the problem shown may be another one, so
      // the checks wait until the length is in too.
      Key(KeyOf(MarkedLetter(t.scale)), Qt::AltModifier);
      Key(Qt::Key_A, Qt::ControlModifier);
      Type(wrong.scale);
      Key(KeyOf(MarkedLetter(t.length)), Qt::AltModifier);
      Key(Qt::Key_A, Qt::ControlModifier);
      Type(wrong.length);
      EXPECT_FALSE(dialog->rule().has_value()) << wrong.scale << " " << wrong.length;
      EXPECT_EQ(Label(dialog, names::kRuleProblem), wrong.problem) << language.name;
      EXPECT_FALSE(dialog->findChild<QLabel*>(names::kRuleProblem)->isHidden());
      EXPECT_FALSE(dialog->findChild<RulePreview*>(names::kRulePreview)->drawing().has_value());
      // Printing and both ways of saving are off together, so a rule that cannot be laid out
      // cannot be put out by any of them.
      for (QPushButton* button : {print, pdf, svg}) EXPECT_FALSE(button->isEnabled());
    }
    // Metres mark what feet cannot: a finer scale is no fault of the scale.
    Key(KeyOf(MarkedLetter(t.scale)), Qt::AltModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    // The field takes a scale's name as well as a ratio. The title then shows the name in its
    // usual spelling followed by the ratio, "H0 1:87".
    Type("h0");
    Key(KeyOf(MarkedLetter(t.marks)), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), names::kRuleMarksList);
    auto* marks = dialog->findChild<QComboBox*>(names::kRuleMarksList);
    marks->setCurrentIndex(marks->findText("m"));
    Key(KeyOf(MarkedLetter(t.length)), Qt::AltModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("12 in");
    ASSERT_TRUE(dialog->rule().has_value()) << Label(dialog, names::kRuleProblem).toStdString();
    EXPECT_EQ(dialog->rule()->title, "H0 1:87 (m)");
    // 12 in × 25.4 = 304.8 mm, or 304800 micrometres, so lengths in inches are kept exactly. The
    // buttons are on again after the wrong cases.
    EXPECT_EQ(dialog->rule()->lengthMicrometres, 304'800);
    for (QPushButton* button : {print, pdf, svg}) EXPECT_TRUE(button->isEnabled());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Closed(dialog));
  }
}

// The newer dialogs' fields and lists carry their labels' names for screen
// readers, and their labels, lists and buttons follow the window's language.
TEST_F(ScaleQuestionsTest, RuleAndMeasureDialogsSpeakTheWindowsLanguage) {
  for (const Language& language : Languages) {
    form->selectLanguage(language.index);
    const ScaleQuestionTexts& t = ScaleQuestionTextsOf(language.index);
    auto* rule = OpenByKeys<ScaleRuleDialog>(kScaleRuleItem, names::kScaleRuleDialog);
    ASSERT_NE(rule, nullptr);
    const std::pair<const char*, std::string_view> ruleControls[] = {{names::kRuleScaleField, t.scaleRule.scale},
                                                                     {names::kRuleMarksList, t.scaleRule.marks},
                                                                     {names::kRuleLengthField, t.scaleRule.length}};
    for (const auto& [name, label] : ruleControls) {
      // Looked up as QWidget because the controls are of different kinds, line edits and a combo
      // box, and the accessible name belongs to their common base.
      EXPECT_EQ(rule->findChild<QWidget*>(name)->accessibleName(), AccessibleLabel(label)) << name;
    }
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Closed(rule));
    auto* measures = OpenByKeys<MeasureDialog>(kMeasuresItem, names::kMeasuresDialog);
    ASSERT_NE(measures, nullptr);
    const std::pair<const char*, std::string_view> measureControls[] = {{names::kMeasureList, t.measures.measure},
                                                                        {names::kMeasureValueField, t.measures.value},
                                                                        {names::kMeasureOutputList, t.measures.output},
                                                                        {names::kMeasureAnswer, t.measures.answer}};
    for (const auto& [name, label] : measureControls) {
      EXPECT_EQ(measures->findChild<QWidget*>(name)->accessibleName(), AccessibleLabel(label)) << name;
    }
    auto* list = measures->findChild<QComboBox*>(names::kMeasureList);
    // The lookup by data picks the entry whatever the language; only the text found there is
    // compared with the translation.
    EXPECT_EQ(list->itemText(list->findData("area")), QString::fromUtf8(t.measures.area));
    EXPECT_EQ(list->itemText(list->findData("volume")), QString::fromUtf8(t.measures.volume));
    EXPECT_EQ(measures->findChild<QRadioButton*>(names::kMeasureToModel)->text(),
              QString::fromUtf8(t.measures.toModel));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Closed(measures));
  }
}

}  // namespace
}  // namespace tarvenix::testing
