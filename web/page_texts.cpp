// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_texts.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "core/inch_fractions.h"
#include "core/named_scales.h"
#include "core/units.h"
#include "lang/languages.h"
#include "notation/quantity_units.h"
#include "notation/scale_rule.h"
#include "web/json_text.h"
#include "web/page_questions.h"
#include "widgets/component_names.h"

namespace tarvenix::web {

namespace {

// Where a text goes on the page: the element's id, and as what: its text
// ("t"), its accessible name ("a"), its hint ("h") or its value ("v").
struct PagePlace {
  // Must equal the component of one of the language's accessible texts; AppendEntries writes no
  // entry for a name it does not find there.
  std::string_view component;  // the window's component whose text it is
  std::string_view element;
  std::string_view as;
};

// Where one of the window's own texts goes on the page, and its hint if it
// has one.
struct WindowTextPlace {
  // A pointer to the member, not a text: the one table serves every language, and the text is
  // picked when `texts.window.*text` is evaluated.
  std::string_view WindowTexts::*text;
  // nullptr when the element gets no hint; AppendEntries tests it before it reads through it.
  std::string_view WindowTexts::*hint;
  std::string_view element;
};

// The scale fields' first value, the same as the window's.
constexpr std::string_view kFirstScaleValue = "1";

// The window's texts the page shows.
constexpr auto kWindowTextPlaces = std::to_array<WindowTextPlace>({
    {&WindowTexts::valuesGroup, nullptr, "give-values"},
    {&WindowTexts::inputGroup, nullptr, "input-data"},
    {&WindowTexts::inputUnitLabel, nullptr, "input-unit-caption"},
    {&WindowTexts::outputGroup, nullptr, "output-data"},
    {&WindowTexts::outputUnitLabel, nullptr, "output-unit-caption"},
    {&WindowTexts::scaleGroup, nullptr, "scale-caption"},
    {&WindowTexts::scaleExample, nullptr, "scale-example"},
    {&WindowTexts::calculateItem, &WindowTexts::calculateItemHint, "calculate"},
    {&WindowTexts::newValuesItem, &WindowTexts::newValuesItemHint, "new-values"},
    {&WindowTexts::clearItem, &WindowTexts::clearItemHint, "clear"},
    {&WindowTexts::printItem, &WindowTexts::printItemHint, "print"},
    {&WindowTexts::saveItem, &WindowTexts::saveItemHint, "save"},
    {&WindowTexts::languageMenu, nullptr, "language-caption"},
});

// The window's accessible names the page's controls carry.
constexpr auto kAccessiblePlaces = std::to_array<PagePlace>({
    {component_name::kInputUnitList, "input-unit", "a"},
    {component_name::kOutputUnitList, "output-unit", "a"},
    {component_name::kNumeratorField, "numerator", "a"},
    {component_name::kDenominatorField, "denominator", "a"},
    {component_name::kInputList, "input", "a"},
    {component_name::kResultsList, "results", "a"},
    {component_name::kImperialNote, "imperial", "a"},
    {component_name::kHelpPanel, "help", "a"},
    {component_name::kToolBar, "toolbar", "a"},
    {component_name::kNotesGroup, "notes", "a"},
});

// A menu caption without its letter mark: "&Language" is "Language".
std::string WithoutMenuLetter(std::string_view caption) {
  // The character after a mark is copied without being looked at, so "&&" gives a single "&". A
  // "&" at the very end marks nothing and is kept.
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out.push_back(caption[i]);
  }
  return out;
}

// Adds one entry [kind, element, text] to the open "set" array. The last character written tells
// whether a comma is due: after "[" this is the first entry, after an earlier entry's "]" it is
// not. So `out` must not be empty, and nothing else may be written between entries.
void AppendPlace(std::string_view element, std::string_view as, std::string_view text, std::string& out) {
  out += out.back() == '[' ? "[" : ",[";
  AppendJsonString(as, out);
  out += ',';
  AppendJsonString(element, out);
  out += ',';
  AppendJsonString(text, out);
  out += ']';
}

void AppendEntries(const LanguageTexts& texts, std::string& out) {
  for (const WindowTextPlace& place : kWindowTextPlaces) {
    // Captions lose their letter mark here, while hints and accessible names are passed on as they
    // are.
    AppendPlace(place.element, "t", WithoutMenuLetter(texts.window.*place.text), out);
    // The hint of a command is its button's hint too.
    if (place.hint) AppendPlace(place.element, "h", texts.window.*place.hint, out);
  }
  AppendPlace("numerator", "v", kFirstScaleValue, out);
  AppendPlace("denominator", "v", kFirstScaleValue, out);
  for (const PagePlace& place : kAccessiblePlaces) {
    // The language's list is searched by component name, so its order does not matter to the page.
    for (const AccessibleText& accessible : texts.accessible) {
      if (accessible.component == place.component) AppendPlace(place.element, place.as, accessible.name, out);
    }
  }
}

// Joins the lines into one text, each ending in LF, the last one too; no lines give an empty text.
std::string Lines(std::span<const std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text.append(line).append("\n");
  return text;
}

// The texts that fit neither table: help and notes made of several lines, the command that
// reverses the scale, and the page's own captions. It continues the array AppendEntries began.
void AppendPageTexts(const LanguageTexts& texts, std::string& out) {
  const WebPageTexts& page = texts.webPage;
  AppendPlace("help", "t", Lines(texts.help), out);
  AppendPlace("imperial", "t", Lines(texts.imperial), out);
  AppendPlace("reverse", "t", texts.scaleMenu.reverse.caption, out);
  AppendPlace("reverse", "h", texts.scaleMenu.reverse.hint, out);
  AppendPlace("named-scale-caption", "t", page.namedScale, out);
  AppendPlace("fraction-caption", "t", page.fractions, out);
  AppendPlace("copy", "t", page.copy, out);
  AppendPlace("csv", "t", page.csv, out);
  AppendPlace("csv-comma", "t", page.csvDecimalComma, out);
  AppendPlace("input-hint", "t", page.notation, out);
}

// The label of a question's field or answer, without its letter mark, and
// the field's accessible name as the window's dialogs give it (no colon).
void AppendLabelled(std::string_view element, std::string_view label, std::string& out) {
  // One label fills two places. "&Scale:" gives "Scale:" for the element with "-caption" added to
  // its id, and "Scale" as the accessible name of the element itself. The page therefore needs
  // both ids for each labelled field.
  AppendPlace(std::string(element) + "-caption", "t", WithoutMenuLetter(label), out);
  std::string name = WithoutMenuLetter(label);
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  AppendPlace(element, "a", name, out);
}

// The example after a hint's colon, as the window's fields show it.
std::string_view Example(std::string_view hint) {
  // Only the first colon counts, so a ratio in the example stays whole: "Type a scale: 1:87" gives
  // "1:87". Without a colon, find returns npos, adding 1 wraps it to 0, and the whole hint is the
  // example.
  std::string_view example = hint.substr(hint.find(':') + 1);
  while (!example.empty() && example.front() == ' ') example.remove_prefix(1);
  return example;
}

// The scale questions: the window's two dialogs, and the page's rescale.
void AppendQuestionTexts(const LanguageTexts& texts, std::string& out) {
  // The two dialogs' texts come from the window's own questions, and the rescale texts from the
  // page's, so a change to a dialog's wording shows on the page too.
  const ScaleQuestionTexts& questions = texts.scaleQuestions;
  const FindScaleTexts& find = questions.findScale;
  const ScaleSpeedTexts& speed = questions.scaleSpeed;
  const WebPageTexts& page = texts.webPage;
  AppendPlace("questions-title", "t", page.scaleQuestions, out);
  AppendPlace("find-scale-title", "t", find.title, out);
  AppendPlace("find-scale-about", "t", questions.findScaleItem.hint, out);
  AppendLabelled("find-full", find.full, out);
  AppendLabelled("find-measured", find.measured, out);
  // Kind "p" gives a field just the example out of a hint. Both length fields share one hint,
  // which "find-hint" shows in full.
  AppendPlace("find-full", "p", Example(find.lengthHint), out);
  AppendPlace("find-measured", "p", Example(find.lengthHint), out);
  AppendPlace("find-hint", "t", find.lengthHint, out);
  AppendLabelled("find-ratio", find.ratio, out);
  AppendLabelled("find-nearest", find.nearest, out);
  AppendLabelled("find-exact", find.exact, out);
  AppendPlace("find-use-exact-caption", "t", WithoutMenuLetter(find.useExact), out);
  AppendPlace("find-use-named-caption", "t", WithoutMenuLetter(find.useNamed), out);
  AppendPlace("find-use", "t", WithoutMenuLetter(find.use), out);
  AppendPlace("speed-title", "t", speed.title, out);
  AppendPlace("speed-about", "t", questions.scaleSpeedItem.hint, out);
  AppendLabelled("speed-distance", speed.distance, out);
  AppendLabelled("speed-time", speed.time, out);
  AppendLabelled("speed-full", speed.fullSpeed, out);
  AppendLabelled("speed-wanted", speed.speed, out);
  AppendLabelled("speed-needed", speed.timeNeeded, out);
  AppendLabelled("speed-km", speed.scaleKm, out);
  AppendPlace("speed-distance", "p", Example(speed.distanceHint), out);
  AppendPlace("speed-time", "p", Example(speed.timeHint), out);
  AppendPlace("speed-wanted", "p", Example(speed.speedHint), out);
  AppendPlace("rescale-title", "t", page.rescale, out);
  AppendPlace("rescale-about", "t", page.rescaleHint, out);
  AppendLabelled("rescale-from", page.rescaleFrom, out);
  AppendLabelled("rescale-to", page.rescaleTo, out);
  AppendLabelled("rescale-percent", page.rescalePercent, out);
  // Both scales are typed in the same forms, so they share one example and one hint.
  AppendPlace("rescale-from", "p", Example(page.scaleHint), out);
  AppendPlace("rescale-to", "p", Example(page.scaleHint), out);
  AppendPlace("rescale-hint", "t", page.scaleHint, out);
}

// The measures the question offers, found by name, and the text that names
// each in the list.
struct MeasureName {
  // Handed to MeasureByName, so it must be spelled as that function knows it; it is not a text for
  // the user.
  std::string_view measure;
  std::string_view WebPageTexts::*name;
};

// The order here is the order in which the page's JSON lists the measures.
constexpr auto kMeasureNames = std::to_array<MeasureName>({
    {"area", &WebPageTexts::area},
    {"volume", &WebPageTexts::volume},
    {"weight", &WebPageTexts::weight},
});

// The page's own questions: areas, volumes and weights, and the scale rule.
void AppendMeasureAndRuleTexts(const LanguageTexts& texts, std::string& out) {
  const WebPageTexts& page = texts.webPage;
  AppendPlace("measure-title", "t", page.measureTitle, out);
  AppendPlace("measure-about", "t", page.measureAbout, out);
  AppendLabelled("measure-kind", page.measureKind, out);
  AppendLabelled("measure-value", page.measureValue, out);
  AppendPlace("measure-value", "p", Example(page.measureHint), out);
  AppendPlace("measure-hint", "t", page.measureHint, out);
  AppendLabelled("measure-output", page.measureOutput, out);
  AppendPlace("measure-to-model-caption", "t", page.measureToModel, out);
  AppendPlace("measure-to-full-caption", "t", page.measureToFull, out);
  AppendPlace("measure-direction", "a", page.measureDirection, out);
  AppendLabelled("measure-answer", page.measureAnswer, out);
  AppendPlace("rule-title", "t", page.ruleTitle, out);
  AppendPlace("rule-about", "t", page.ruleAbout, out);
  AppendLabelled("rule-scale", page.ruleScale, out);
  // The rule's scale field takes the same example and hint as the rescale fields.
  AppendPlace("rule-scale", "p", Example(page.scaleHint), out);
  AppendPlace("rule-scale-hint", "t", page.scaleHint, out);
  AppendLabelled("rule-marks", page.ruleMarks, out);
  AppendLabelled("rule-length", page.ruleLength, out);
  AppendPlace("rule-length-hint", "t", page.ruleLengthHint, out);
  AppendPlace("rule-draw", "t", page.ruleDraw, out);
  AppendPlace("rule-print", "t", page.rulePrint, out);
  AppendPlace("rule-download", "t", page.ruleDownload, out);
  AppendPlace("rule-actual-size", "t", page.ruleActualSize, out);
}

// Each measure: its name, the name the list shows and its units; and the
// mark units of the scale rule, with the long names of the length units.
void AppendMeasuresAndMarks(const LanguageTexts& texts, std::string& out) {
  out += "\"measures\":[";
  for (const MeasureName& row : kMeasureNames) {
    const notation::Measure* measure = notation::MeasureByName(row.measure);
    // A name without a measure is left out, so the page offers only what MeasureByName finds.
    if (measure == nullptr) continue;
    // The comma depends on what has been written, not on the row's position, because the rows
    // before this one may have been left out.
    if (out.back() != '[') out += ',';
    out += '[';
    AppendJsonString(measure->name, out);
    out += ',';
    AppendJsonString(texts.webPage.*row.name, out);
    out += ",[";
    for (const notation::MeasureUnit& unit : measure->units) {
      // Comparing addresses finds the first unit without a counter. This works only while the loop
      // variable is a reference; a copy would never have the first element's address, and a comma
      // would come before the first unit.
      if (&unit != &measure->units.front()) out += ',';
      AppendJsonString(unit.abbreviation, out);
    }
    // Closes the list of units, then the measure's own entry.
    out += "]]";
  }
  out += "],\"measureAsGiven\":";
  AppendJsonString(texts.webPage.measureAsGiven, out);
  // The rule's first length on paper: one row.
  out += ",\"ruleLength\":";
  // Derived from the row length so that the two stay in step: 180,000 micrometres over 1000 gives
  // "180 mm". The division drops any remainder, so a row length that is not a whole number of
  // millimetres would be shown too short.
  AppendJsonString(std::to_string(kPageRuleRowMicrometres / 1000) + " mm", out);
  out += ",\"ruleMarks\":[";
  for (const notation::RuleMarkUnit& mark : notation::kRuleMarkUnits) {
    if (&mark != &notation::kRuleMarkUnits.front()) out += ',';
    out += '[';
    AppendJsonString(mark.abbreviation, out);
    out += ',';
    std::string shown(mark.abbreviation);
    // A mark unit that is also one of the length units shows its long name in brackets after the
    // abbreviation; any other shows the abbreviation alone. The first text of the pair stays the
    // bare abbreviation either way.
    if (const std::optional<UnitIndex> unit = UnitByName(mark.abbreviation)) {
      shown += " (" + std::string(texts.unitNames[*unit]) + ")";
    }
    AppendJsonString(shown, out);
    out += ']';
  }
  out += ']';
}

// The two letters of a language's code ("de" of "de_DE").
std::string_view LanguageCode(const Language& language) {
  // Both the page's own code and the match with the browser's languages are taken from here, so
  // each numberLocale has to start with a lower-case code of two letters. The view refers to the
  // language's text and copies nothing.
  return std::string_view(language.texts->numberLocale).substr(0, 2);
}

void AppendLanguages(std::string& out) {
  out += "\"languages\":[";
  for (const Language& language : Languages) {
    // Relies on the list's first language, and no other, having index 0; otherwise a comma would
    // be missing or one too many.
    if (language.index != 0) out += ',';
    out += '[';
    AppendJsonString(LanguageCode(language), out);
    out += ',';
    AppendJsonString(language.name, out);
    out += ']';
  }
  out += ']';
}

void AppendUnits(const LanguageTexts& texts, std::string& out) {
  out += "\"units\":[";
  // One position picks both the abbreviation and the long name, so unitNames must follow the order
  // of kUnits in every language.
  for (std::size_t unit = 0; unit < kUnits.size(); ++unit) {
    if (unit != 0) out += ',';
    out += '[';
    AppendJsonString(kUnits[unit].abbreviation, out);
    out += ',';
    AppendJsonString(texts.unitNames[unit], out);
    out += ']';
  }
  out += ']';
}

// A named scale as the language writes it in the list: its name there
// without the menu letter and its ratio with the language's decimal sign,
// "Spur 0 (Europa)   1:45", "H0 (3,5 mm/Fuß)   1:87,086"; a kit scale, named
// by its ratio, shows the ratio alone.
std::string ScaleCaption(const LanguageTexts& texts, const NamedScale& scale) {
  // A copy, because the decimal sign is exchanged in it. A ratio without a point, such as "1:45",
  // is left as it is.
  std::string ratio(scale.ratio);
  const std::size_t point = ratio.find('.');
  if (point != std::string::npos) ratio.replace(point, 1, texts.webPage.decimalSign);
  // Tested after the decimal sign is set, so that a scale named by its ratio gets the language's
  // sign as well.
  if (IsNamedByItsRatio(scale)) return ratio;
  return WithoutMenuLetter(ScaleShownName(texts.scaleMenu, scale)) + "   " + ratio;
}

// Each named scale: its family, caption, the word for the address, numerator
// and denominator, and its hint.
void AppendScales(const LanguageTexts& texts, std::string& out) {
  // Writes three members of the object in one go: the two family captions, the prompt for choosing
  // a scale, and the scales.
  out += "\"families\":[";
  AppendJsonString(texts.scaleMenu.families[0].caption, out);
  out += ',';
  AppendJsonString(texts.scaleMenu.families[1].caption, out);
  out += "],\"chooseScale\":";
  AppendJsonString(texts.webPage.chooseScale, out);
  out += ",\"scales\":[";
  for (const NamedScale& scale : NamedScales) {
    if (&scale != &NamedScales.front()) out += ',';
    // The family is written as its enum value, a bare number, so renumbering the enum changes the
    // data the page receives.
    out += '[' + std::to_string(static_cast<int>(scale.family)) + ',';
    AppendJsonString(ScaleCaption(texts, scale), out);
    out += ',';
    AppendJsonString(scale.word, out);
    out += ',';
    // Numerator and denominator are written as strings, the form in which the scale fields' texts
    // are held.
    AppendJsonString(std::to_string(scale.numerator), out);
    out += ',';
    AppendJsonString(std::to_string(scale.denominator), out);
    out += ',';
    std::string hint(texts.scaleMenu.scaleHint);
    // The hint takes two numbers: WithNumber fills "%1" with the numerator, and "%2" is filled
    // below with the denominator. For 1:45, "%1 / %2" becomes "1 / 45". A hint without a marker is
    // left unchanged there.
    hint = WithNumber(hint, scale.numerator);
    const std::size_t second = hint.find("%2");
    if (second != std::string::npos) hint.replace(second, 2, std::to_string(scale.denominator));
    AppendJsonString(hint, out);
    out += ']';
  }
  out += ']';
}

// Off, then the fractions of an inch the window offers.
void AppendFractions(const LanguageTexts& texts, std::string& out) {
  // "Off" has the value 0, which PageSettings takes as decimals. As it is always the first entry,
  // each fraction after it can start with a comma without a test.
  out += "\"fractions\":[[\"0\",";
  AppendJsonString(texts.webPage.fractionsOff, out);
  out += ']';
  for (const unsigned d : kInchFractionDenominators) {
    // The first text is the setting's value and the second is what the user sees: a denominator of
    // 16 gives ["16","1/16"].
    out += ",[\"" + std::to_string(d) + "\",\"1/" + std::to_string(d) + "\"]";
  }
  out += ']';
}

}  // namespace

std::string WithNumber(std::string_view text, long value) {
  std::string out(text);
  // Only the first "%1" is replaced, and a text without one comes back unchanged.
  const std::size_t at = out.find("%1");
  if (at != std::string::npos) out.replace(at, 2, std::to_string(value));
  return out;
}

// Builds one JSON object from left to right. The four calls after "set" share a single array and
// set their own commas through AppendPlace; the later helpers each write whole members without a
// comma around them, so the commas between them belong here. A new member needs its comma in this
// function.
std::string PageTextsJson(LanguageIndex language) {
  const LanguageTexts& texts = TextsOf(language);
  std::string out = "{\"code\":";
  AppendJsonString(LanguageCode(Languages.at(language)), out);
  out += ",\"title\":";
  AppendJsonString(texts.window.caption, out);
  out += ",\"decimalSign\":";
  AppendJsonString(texts.webPage.decimalSign, out);
  out += ",\"set\":[";
  AppendEntries(texts, out);
  AppendPageTexts(texts, out);
  AppendQuestionTexts(texts, out);
  AppendMeasureAndRuleTexts(texts, out);
  out += "],";
  AppendLanguages(out);
  out += ',';
  AppendUnits(texts, out);
  out += ',';
  AppendScales(texts, out);
  out += ',';
  AppendFractions(texts, out);
  out += ',';
  AppendMeasuresAndMarks(texts, out);
  out += '}';
  return out;
}

LanguageIndex PageLanguageFor(std::string_view browserLanguages) {
  // The browser's order decides: each tag is tried against every language before the next tag is
  // looked at. "pl-PL,en-US" gives Polish if the page has it, and English is tried only after
  // that.
  while (!browserLanguages.empty()) {
    const std::size_t comma = browserLanguages.find(',');
    // For the last tag `comma` is npos, and substr then takes all that is left.
    const std::string_view tag = browserLanguages.substr(0, comma);
    for (const Language& language : Languages) {
      const std::string_view code = LanguageCode(language);
      // The size is tested first, so the two letters can be read. The third character must be
      // missing or a hyphen: "pl" and "pl-PL" match the code "pl", "pls" does not. Only the tag is
      // made lower case, and the casts keep negative char values away from std::tolower.
      if (tag.size() >= 2 && std::tolower(static_cast<unsigned char>(tag[0])) == code[0] &&
          std::tolower(static_cast<unsigned char>(tag[1])) == code[1] && (tag.size() == 2 || tag[2] == '-')) {
        return language.index;
      }
    }
    // Needed to end the loop: npos + 1 is 0, so removing that many characters would leave the last
    // tag in place for ever.
    if (comma == std::string_view::npos) break;
    browserLanguages.remove_prefix(comma + 1);
  }
  return kEnglish;
}

std::string SkippedLinesNote(LanguageIndex language, long count) {
  // Also keeps a negative count from turning into a huge number in the cast below.
  if (count <= 0) return {};
  return WithNumber(TextsOf(language).notation.skippedLines.FormFor(static_cast<std::uint64_t>(count)), count);
}

std::string CopiedLinesNote(LanguageIndex language, long count) {
  // A count below zero takes the plural form of 0, since the cast alone would make it a huge
  // number; the note still shows the count as given.
  const std::uint64_t number = count < 0 ? 0 : static_cast<std::uint64_t>(count);
  return WithNumber(TextsOf(language).copiedLines.FormFor(number), count);
}

}  // namespace tarvenix::web
