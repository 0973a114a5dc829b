// SPDX-License-Identifier: GPL-3.0-or-later
// Every language's texts are whole: each field of LanguageTexts present and
// not empty in every language, every text that takes a number or a name
// holding the placeholders its use fills, and no text that makes Qt warn when
// it is filled in. A field added to LanguageTexts fails here until it is
// checked here too.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/copied_lines_text.h"
#include "lang/languages.h"
#include "lang/notation_texts.h"
#include "lang/scale_menu_texts.h"
#include "lang/scale_question_texts.h"
#include "lang/translation_table.h"
#include "widgets/component_names.h"

namespace tarvenix::testing {
namespace {

// Converts to any field's type, to count the fields of an aggregate.
struct AnyField {
  // T is deduced from the field being initialised, so one AnyField can stand in for a string view,
  // a pointer or a whole nested struct. It is used only inside a requires expression, which is not
  // evaluated, and so needs no body.
  template <class T>
  constexpr operator T() const;  // NOLINT: implicit by design; never defined
};

// Counts the fields of an aggregate by trying to initialise it with one more AnyField each time.
// For a struct of two fields, one and two initialisers are accepted, three are not, and the answer
// is 2. A nested struct counts as one field, because AnyField converts to the whole of it.
template <class T, class... Fields>
constexpr std::size_t FieldCount() {
  // Inside a template, requires turns an initialisation that does not compile into false instead
  // of an error, and this is what ends the recursion.
  if constexpr (requires { T{Fields{}..., AnyField{}}; }) {
    return FieldCount<T, Fields..., AnyField>();
  } else {
    // Here one more initialiser was refused, so the number accepted so far is the number of
    // fields.
    return sizeof...(Fields);
  }
}

// The fields of LanguageTexts this test checks, one line each below.
constexpr std::size_t kCheckedFields = 17;

// Every field of the window's own texts.
constexpr auto kWindowTextFields = std::to_array<std::string_view WindowTexts::*>({
    &WindowTexts::caption,
    &WindowTexts::valuesGroup,
    &WindowTexts::inputGroup,
    &WindowTexts::inputUnitLabel,
    &WindowTexts::outputGroup,
    &WindowTexts::outputUnitLabel,
    &WindowTexts::scaleGroup,
    &WindowTexts::scaleExample,
    &WindowTexts::newValuesButtonHint,
    &WindowTexts::calculateButtonHint,
    &WindowTexts::printButtonHint,
    &WindowTexts::saveButtonHint,
    &WindowTexts::clearButtonHint,
    &WindowTexts::optionsMenu,
    &WindowTexts::newValuesItem,
    &WindowTexts::newValuesItemHint,
    &WindowTexts::calculateItem,
    &WindowTexts::calculateItemHint,
    &WindowTexts::printItem,
    &WindowTexts::printItemHint,
    &WindowTexts::saveItem,
    &WindowTexts::saveItemHint,
    &WindowTexts::clearItem,
    &WindowTexts::clearItemHint,
    &WindowTexts::languageMenu,
    &WindowTexts::aboutItem,
});

int Count(std::string_view text, std::string_view what) {
  int found = 0;
  // The search goes on one character after the last hit, so overlapping hits would count
  // separately. For a placeholder such as "%1" that makes no difference.
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++found;
  return found;
}

// `text` holds each of "%1" .. "%count" once and no higher placeholder.
void ExpectPlaceholders(std::string_view text, int count, const std::string& where) {
  // The loop runs one past `count` to look for a placeholder too many. For a count of 2 it wants
  // "%1" and "%2" once each and "%3" not at all; for a count of 0 it only wants "%1" to be absent.
  for (int n = 1; n <= count + 1; ++n) {
    EXPECT_EQ(Count(text, "%" + std::to_string(n)), n <= count ? 1 : 0) << where << ": " << text;
  }
}

// Some fields are string views and others plain pointers, and overloading lets the checks below
// treat them alike. A const char* picks the other overload, where null is a case of its own.
void ExpectText(std::string_view text, const std::string& where) { EXPECT_FALSE(text.empty()) << where; }

void ExpectText(const char* text, const std::string& where) {
  // The ASSERT leaves this helper only, not the test that called it. A caller that goes on to use
  // the pointer has to check for null itself, as the loop over the printer texts does.
  ASSERT_NE(text, nullptr) << where;
  EXPECT_NE(*text, '\0') << where;
}

// Guards the next test against gaps. kCheckedFields is raised by hand and matches the numbered
// blocks there, while WindowTexts is measured against the table of its members, which that test
// walks through.
TEST(LanguageTextsTest, EveryFieldIsCheckedHere) {
  EXPECT_EQ(FieldCount<LanguageTexts>(), kCheckedFields)
      << "LanguageTexts has a field this test does not check yet: add its check and count it in kCheckedFields";
  EXPECT_EQ(FieldCount<WindowTexts>(), kWindowTextFields.size())
      << "WindowTexts has a field this test does not check yet: add it to kWindowTextFields";
}

TEST(LanguageTextsTest, EveryLanguageHasEveryText) {
  // The first language serves as the pattern for the accessible names, so it is compared with
  // itself on the first pass.
  const LanguageTexts& first = *Languages.front().texts;
  for (const Language& language : Languages) {
    const LanguageTexts& texts = *language.texts;
    const std::string name = language.name;
    // 1: the window's own texts.
    for (const auto field : kWindowTextFields) {
      ExpectText(texts.window.*field, name + " window text " + std::to_string(&field - kWindowTextFields.data()));
    }
    // The window title ends with the name of its language, and this ties the translated caption to
    // the row it belongs to.
    EXPECT_TRUE(std::string_view(texts.window.caption).ends_with(language.name)) << name;
    // 2, 3: the panels.
    for (std::size_t i = 0; i < texts.help.size(); ++i)
      ExpectText(texts.help[i], name + " help line " + std::to_string(i));
    for (std::size_t i = 0; i < texts.imperial.size(); ++i) {
      ExpectText(texts.imperial[i], name + " imperial line " + std::to_string(i));
    }
    // 4: the about box.
    ExpectText(texts.about, name + " about");
    // 5: the accessible names, for the same components as the first language.
    for (std::size_t i = 0; i < texts.accessible.size(); ++i) {
      // Rows are compared at the same index, so the components must come in the same order in each
      // language, not just form the same set.
      EXPECT_EQ(texts.accessible[i].component, first.accessible[i].component) << name;
      ExpectText(texts.accessible[i].name, name + " accessible name of " + std::string(texts.accessible[i].component));
    }
    // 6: a long name for every unit.
    for (std::size_t i = 0; i < texts.unitNames.size(); ++i) {
      // The long names have no key of their own: the index pairs them with kUnits, so a unit
      // inserted there shifts the pairing unless the names follow.
      ExpectText(texts.unitNames[i], name + " long name of " + std::string(kUnits[i].abbreviation));
    }
    // 7, 8: the banner slots.
    for (std::size_t i = 0; i < texts.bannerLinks.size(); ++i) {
      ExpectText(texts.bannerLinks[i], name + " banner link " + std::to_string(i));
      // Link and picture of a slot share an index, and a picture number has to be above 0.
      EXPECT_GT(texts.bannerPictures[i], 0) << name << " banner picture " << i;
    }
    // 9: the Scale menu.
    ExpectText(texts.scaleMenu.title.caption, name + " Scale menu title");
    for (const ScaleMenuText& family : texts.scaleMenu.families) ExpectText(family.caption, name + " scale family");
    ExpectText(texts.scaleMenu.reverse.caption, name + " Reverse entry");
    ExpectPlaceholders(texts.scaleMenu.scaleHint, 2, name + " scale hint");
    for (const NamedScale& scale : NamedScales) {
      // A scale named by its ratio reads the same in any language, so it needs no row in the
      // language's table.
      if (IsNamedByItsRatio(scale)) continue;
      const ScaleEntryText* entry = ScaleEntryOf(texts.scaleMenu, scale);
      const std::string where = name + " Scale menu entry of " + std::string(scale.name);
      // The entry is dereferenced on the next line, so a missing row ends the test, and the
      // languages after this one are not looked at until it is added.
      ASSERT_NE(entry, nullptr) << where << ": add its row to the language's kScaleNames";
      ExpectText(entry->name, where);
    }
    // This is the opposite direction of the loop above. That one finds named scales without a row,
    // and this one finds rows whose key matches no scale, such as a misspelt or removed name.
    for (const ScaleEntryText& entry : texts.scaleMenu.scales) {
      EXPECT_NE(NamedScaleByName(entry.scale), nullptr)
          << name << ": a Scale menu row for no named scale, \"" << entry.scale << '"';
    }
    // 10: the copied-lines note: a form with the number for every count.
    ASSERT_NE(texts.copiedLines.rule, nullptr) << name;
    // Plural rules may depend on the last two digits, as Polish treats 22 and 112 differently.
    // Going through a whole thousand reaches each such ending, so each form that can be picked for
    // these counts is seen to hold its "%1".
    for (std::uint64_t count = 0; count <= 1000; ++count) {
      ExpectPlaceholders(texts.copiedLines.FormFor(count), 1, name + " copied lines for " + std::to_string(count));
    }
    // 11, 12: the status bar's notes.
    ExpectText(texts.pausedQueue, name + " paused queue");
    ExpectPlaceholders(texts.pausedQueue, 1, name + " paused queue");
    ExpectText(texts.longLineRefused, name + " long line refused");
    ExpectPlaceholders(texts.longLineRefused, 1, name + " long line refused");
    // 13: the number locale.
    ExpectText(texts.numberLocale, name + " number locale");
    // 14: the scale questions' entries and dialogs.
    const ScaleQuestionTexts& questions = texts.scaleQuestions;
    ExpectText(questions.findScaleItem.caption, name + " Find the scale entry");
    ExpectText(questions.scaleSpeedItem.caption, name + " Scale speed entry");
    // The texts are listed by hand, since the field count sees scaleQuestions as a single field. A
    // text added to one of its structs has to be added here as well. The message names the
    // language but not the text that is empty.
    for (const std::string_view text :
         {questions.findScale.title,         questions.findScale.full,        questions.findScale.measured,
          questions.findScale.ratio,         questions.findScale.nearest,     questions.findScale.exact,
          questions.findScale.useExact,      questions.findScale.useNamed,    questions.findScale.use,
          questions.findScale.lengthHint,    questions.scaleSpeed.title,      questions.scaleSpeed.noScale,
          questions.scaleSpeed.distance,     questions.scaleSpeed.time,       questions.scaleSpeed.fullSpeed,
          questions.scaleSpeed.speed,        questions.scaleSpeed.timeNeeded, questions.scaleSpeed.scaleKm,
          questions.scaleSpeed.distanceHint, questions.scaleSpeed.timeHint,   questions.scaleSpeed.speedHint}) {
      ExpectText(text, name + " scale questions");
    }
    // Forms with placeholders are left out of the list above, because a text that holds "%1" and
    // "%2" cannot be empty.
    ExpectPlaceholders(questions.findScale.nearestForm, 2, name + " nearest scale");
    ExpectPlaceholders(questions.scaleSpeed.scale, 2, name + " scale speed's scale");
    // 15: the Notation menu, the skipped-lines note and the save kinds.
    const NotationTexts& notation = texts.notation;
    for (const std::string_view text :
         {notation.title.caption, notation.modeller.caption, notation.fractions.caption, notation.off.caption,
          notation.modellerReadsThem, notation.textKind, notation.csvKind, notation.csvDecimalCommaKind}) {
      ExpectText(text, name + " notation");
    }
    // The hint is filled with one value and the note with two, and a placeholder missing or left
    // over in either would show in the finished text.
    ExpectPlaceholders(notation.fractionHint, 1, name + " fraction hint");
    ExpectPlaceholders(notation.notInCodePage, 2, name + " line not in the code page");
    // 16: the web page's own texts.
    const WebPageTexts& page = texts.webPage;
    // Like the scale questions, the page's texts count as one field of LanguageTexts, so a new one
    // is checked only after it is added to this list.
    for (const std::string_view text : {page.namedScale,
                                        page.chooseScale,
                                        page.fractions,
                                        page.fractionsOff,
                                        page.copy,
                                        page.csv,
                                        page.csvDecimalComma,
                                        page.notation,
                                        page.scaleQuestions,
                                        page.rescale,
                                        page.rescaleHint,
                                        page.rescaleFrom,
                                        page.rescaleTo,
                                        page.rescalePercent,
                                        page.scaleHint,
                                        page.measureTitle,
                                        page.measureAbout,
                                        page.measureKind,
                                        page.area,
                                        page.volume,
                                        page.weight,
                                        page.measureValue,
                                        page.measureHint,
                                        page.measureOutput,
                                        page.measureAsGiven,
                                        page.measureToModel,
                                        page.measureToFull,
                                        page.measureDirection,
                                        page.measureAnswer,
                                        page.ruleTitle,
                                        page.ruleAbout,
                                        page.ruleScale,
                                        page.ruleMarks,
                                        page.ruleLength,
                                        page.ruleLengthHint,
                                        page.ruleTooFine,
                                        page.ruleDraw,
                                        page.rulePrint,
                                        page.ruleDownload,
                                        page.ruleActualSize}) {
      ExpectText(text, name + " web page");
    }
    ExpectPlaceholders(page.ruleImage, 1, name + " web page's rule picture");
    ExpectPlaceholders(page.notInCodePage, 1, name + " web page's line not in the code page");
    // The page carries its own decimal sign as text, while the window takes it from the locale.
    // Comparing it with Qt's sign for numberLocale keeps the two from drifting apart when either
    // is edited.
    EXPECT_EQ(QString::fromUtf8(page.decimalSign), QLocale(QString::fromLatin1(texts.numberLocale)).decimalPoint())
        << name << ": the page's decimal sign is not the number locale's";
    ASSERT_NE(notation.skippedLines.rule, nullptr) << name;
    // The count starts at 1 here, while the copied-lines note above is checked from 0.
    for (std::uint64_t count = 1; count <= 1000; ++count) {
      ExpectPlaceholders(notation.skippedLines.FormFor(count), 1, name + " skipped lines for " + std::to_string(count));
    }
    // 17: Print without a printer, and a printer that went away: the texts
    // that name a printer name it once, the others name none.
    const PrinterTexts& printer = texts.printer;
    // `printers` is the number of placeholders the text must hold. It is 0 for a text that names
    // no printer and 2 for printerReplaced.
    const struct {
      const char* text;
      int printers;
      const char* what;
    } printerTexts[] = {
        {printer.noPrinter, 0, " no printer"},
        {printer.printerGone, 1, " printer gone"},
        {printer.serviceDown, 0, " printing service down"},
        {printer.serviceDownFor, 1, " printing service down for a printer"},
        {printer.printerReplaced, 2, " printer replaced"},
    };
    for (const auto& p : printerTexts) {
      ExpectText(p.text, name + p.what);
      // ExpectText reports a null pointer but returns to this loop, and turning null into a string
      // view is undefined, so the pointer is tested again before the placeholders are counted.
      if (p.text != nullptr) ExpectPlaceholders(p.text, p.printers, name + p.what);
    }
  }
}

// A name is known if it is in the window's fixed list or is the menu item of a language. Taking
// the latter from Languages means that a new language needs no entry in the fixed list for this
// check.
bool IsComponentName(std::string_view name) {
  for (const char* known : component_name::kComponentNames) {
    if (name == known) return true;
  }
  for (const Language& language : Languages) {
    if (name == language.menuItem) return true;
  }
  return false;
}

// The texts name components only by the names the window gives them.
TEST(LanguageTextsTest, NameOnlyTheWindowsComponents) {
  for (const Language& language : Languages) {
    const LanguageTexts& texts = *language.texts;
    const std::vector<std::string>& row = TranslationTable.at(language.index);
    // The first entry of a row is passed over; the rest must have the form with a colon, a
    // component name and an equals sign.
    for (std::size_t i = 1; i < row.size(); ++i) {
      const std::string& entry = row[i];
      const std::size_t colon = entry.find(':');
      // The name lies between the first colon and the first equals sign. In "x:Label1=Unit" these
      // are at 1 and 8, so six characters from position 2 are taken, "Label1". Further equals
      // signs in the text do no harm.
      EXPECT_TRUE(IsComponentName(std::string_view(entry).substr(colon + 1, entry.find('=') - colon - 1)))
          << language.name << ": " << entry;
    }
    for (const AccessibleText& text : texts.accessible) {
      EXPECT_TRUE(IsComponentName(text.component)) << language.name << ": " << text.component;
    }
  }
}

// Qt's warnings while a test fills texts in.
QStringList warnings;

// Qt takes a plain function as message handler, with no place for a context pointer, so the
// messages are gathered in a variable outside the test.
void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Debug messages are dropped, while information, warnings and anything graver count as a failure
  // of the test.
  if (type != QtDebugMsg) warnings << message;
}

// A form without its "%1" makes QString::arg warn "Argument missing" on
// standard error, as "1 line copied" did.
TEST(LanguageTextsTest, CopiedLinesNotesFillInWithoutAWarning) {
  // The list outlives a single run of the test, so it is emptied first; otherwise a repeated run
  // would still hold the messages of the one before.
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Collect);
  for (const Language& language : Languages) {
    // The counts reach the different plural endings: 1, 2 to 4, 5, the teens such as 12, and then
    // 21, 22 and 112, where the last digit alone would mislead.
    for (const qsizetype count : {0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25, 101, 102, 112, 1000}) {
      // The number must appear as plain digits: a note that wrote 1000 with a grouping sign would
      // not contain "1000".
      EXPECT_TRUE(CopiedLinesText(language.index, count).contains(QString::number(count))) << language.name;
    }
  }
  // The handler is put back before the result is judged. The loop uses EXPECT rather than ASSERT,
  // so a failed text does not leave the test with Collect still installed.
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

TEST(PluralRulesTest, GiveTheCategoriesOfTheLanguages) {
  struct Case {
    PluralRule rule;
    std::uint64_t count;
    PluralCategory category;
  };
  // The cases sit where the rules part. 22 is kFew in Polish but kOther in Czech, 12 and 112 are
  // kMany in Polish although they end in 2, and 21 is kMany there although it ends in 1. 1002
  // shows that Polish goes by the ending, not by the size of the number.
  const Case cases[] = {
      {OneOrOther, 0, PluralCategory::kOther},    {OneOrOther, 1, PluralCategory::kOne},
      {OneOrOther, 2, PluralCategory::kOther},    {OneOrOther, 21, PluralCategory::kOther},
      {PolishPlural, 0, PluralCategory::kMany},   {PolishPlural, 1, PluralCategory::kOne},
      {PolishPlural, 2, PluralCategory::kFew},    {PolishPlural, 4, PluralCategory::kFew},
      {PolishPlural, 5, PluralCategory::kMany},   {PolishPlural, 12, PluralCategory::kMany},
      {PolishPlural, 14, PluralCategory::kMany},  {PolishPlural, 21, PluralCategory::kMany},
      {PolishPlural, 22, PluralCategory::kFew},   {PolishPlural, 112, PluralCategory::kMany},
      {PolishPlural, 1002, PluralCategory::kFew}, {CzechPlural, 0, PluralCategory::kOther},
      {CzechPlural, 1, PluralCategory::kOne},     {CzechPlural, 2, PluralCategory::kFew},
      {CzechPlural, 4, PluralCategory::kFew},     {CzechPlural, 5, PluralCategory::kOther},
      {CzechPlural, 22, PluralCategory::kOther},  {CzechPlural, 101, PluralCategory::kOther},
  };
  // The message gives the count only. As several rules share a count, the expected category helps
  // to tell which row failed.
  for (const Case& c : cases) EXPECT_EQ(c.rule(c.count), c.category) << c.count;
}

}  // namespace
}  // namespace tarvenix::testing
