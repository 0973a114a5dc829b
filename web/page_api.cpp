// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script calls: plain C functions over the core, the
// modeller's notation and the languages' texts. The script only moves text
// between these and the page; every reading, number and text is made here.
// Each text comes in as its UTF-8 bytes followed by their count (a text may
// hold any character, NUL too); a returned text is read by its size,
// tx_answer_size(), and stays valid until the next call.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/ascii.h"
#include "core/key_filters.h"
#include "core/units.h"
#include "lang/languages.h"
#include "notation/scale_rule.h"
#include "web/json_text.h"
#include "web/page_questions.h"
#include "web/page_session.h"
#include "web/page_texts.h"

namespace {

tarvenix::web::PageSession& Session() {
  static tarvenix::web::PageSession session;
  return session;
}

std::string& Answer() {
  static std::string answer;
  return answer;
}

const char* Give(std::string text) {
  Answer() = std::move(text);
  return Answer().c_str();
}

tarvenix::LanguageIndex LanguageOf(int language) {
  return language >= 0 && language < tarvenix::kLanguageCount ? static_cast<tarvenix::LanguageIndex>(language)
                                                              : tarvenix::kEnglish;
}

// A text the script hands over as its UTF-8 bytes and their count.
std::string_view Given(const char* bytes, int size) {
  return size > 0 ? std::string_view(bytes, static_cast<std::size_t>(size)) : std::string_view();
}

// A unit list's selected abbreviation, or the first unit.
tarvenix::UnitIndex UnitOf(std::string_view abbreviation) {
  for (std::size_t unit = 0; unit < tarvenix::kUnits.size(); ++unit) {
    if (tarvenix::kUnits[unit].abbreviation == abbreviation) return static_cast<tarvenix::UnitIndex>(unit);
  }
  return 0;
}

// A JSON object built member by member.
class JsonObject {
 public:
  JsonObject& Text(std::string_view name, std::string_view text) {
    Name(name);
    tarvenix::web::AppendJsonString(text, out_);
    return *this;
  }
  JsonObject& Flag(std::string_view name, bool flag) {
    Name(name);
    out_ += flag ? "true" : "false";
    return *this;
  }
  // A ratio as the two scale fields' texts, or null.
  JsonObject& Ratio(std::string_view name, const std::optional<tarvenix::notation::ScaleRatio>& ratio) {
    Name(name);
    if (!ratio) {
      out_ += "null";
      return *this;
    }
    out_ += "[\"" + std::to_string(ratio->numerator) + "\",\"" + std::to_string(ratio->denominator) + "\"]";
    return *this;
  }
  std::string Done() { return out_ + '}'; }

 private:
  void Name(std::string_view name) {
    out_ += out_.size() == 1 ? "" : ",";
    tarvenix::web::AppendJsonString(name, out_);
    out_ += ':';
  }
  std::string out_ = "{";
};

// The hint line of Scale speed: what cannot be read, or the fault's text.
std::string_view SpeedHintText(const tarvenix::ScaleSpeedTexts& texts, const tarvenix::web::SpeedAnswers& answers) {
  switch (answers.hint) {
    case tarvenix::web::SpeedHint::kDistance:
      return texts.distanceHint;
    case tarvenix::web::SpeedHint::kTime:
      return texts.timeHint;
    case tarvenix::web::SpeedHint::kSpeed:
      return texts.speedHint;
    case tarvenix::web::SpeedHint::kError:
      return answers.error;
    case tarvenix::web::SpeedHint::kNone:
      break;
  }
  return {};
}

// `form` with "%1" replaced by `text`.
std::string WithText(std::string_view form, std::string_view text) {
  std::string out(form);
  const std::size_t at = out.find("%1");
  if (at != std::string::npos) out.replace(at, 2, text);
  return out;
}

// The scale fields' scale as Scale speed names it, or that it has none.
std::string ScaleLine(const tarvenix::ScaleSpeedTexts& texts,
                      const std::optional<tarvenix::notation::ScaleRatio>& scale) {
  if (!scale) return std::string(texts.noScale);
  std::string line = tarvenix::web::WithNumber(texts.scale, scale->numerator);
  const std::size_t second = line.find("%2");
  if (second != std::string::npos) line.replace(second, 2, std::to_string(scale->denominator));
  return line;
}

// What keeps the scale rule from being drawn, in the page's language.
std::string_view RuleProblemText(const tarvenix::WebPageTexts& texts, const tarvenix::web::RuleAnswers& answers) {
  switch (answers.hint) {
    case tarvenix::web::RuleHint::kScale:
      return texts.scaleHint;
    case tarvenix::web::RuleHint::kLength:
      return texts.ruleLengthHint;
    case tarvenix::web::RuleHint::kTooFine:
      return texts.ruleTooFine;
    case tarvenix::web::RuleHint::kError:
      return answers.error;
    case tarvenix::web::RuleHint::kMarks:
    case tarvenix::web::RuleHint::kNone:
      break;
  }
  return {};
}

}  // namespace

extern "C" {

// Everything the page shows in `language`, as JSON.
EMSCRIPTEN_KEEPALIVE const char* tx_texts(int language) {
  return Give(tarvenix::web::PageTextsJson(LanguageOf(language)));
}

// The language the page starts in for the browser's languages ("pl-PL,en").
EMSCRIPTEN_KEEPALIVE int tx_language_for(const char* browserLanguages, int size) {
  return tarvenix::web::PageLanguageFor(Given(browserLanguages, size));
}

// The language of a two-letter code ("de"), or -1.
EMSCRIPTEN_KEEPALIVE int tx_language_of_code(const char* code, int size) {
  std::string wanted(Given(code, size));
  if (wanted.size() != 2) return -1;
  for (char& c : wanted) c = tarvenix::Lower(c);  // "DE" as "de"
  const tarvenix::LanguageIndex found = tarvenix::web::PageLanguageFor(wanted);
  return found == tarvenix::kEnglish && wanted != "en" ? -1 : found;
}

// Calculate: appends a run to the results list. Returns JSON: the whole
// results list and the error text of a fault that ended the run ("" for none).
EMSCRIPTEN_KEEPALIVE const char* tx_calculate(const char* input, int inputSize, const char* from, int fromSize,
                                              const char* to, int toSize, const char* numerator, int numeratorSize,
                                              const char* denominator, int denominatorSize, int fraction) {
  tarvenix::web::PageSettings settings{
      UnitOf(Given(from, fromSize)), UnitOf(Given(to, toSize)), std::string(Given(numerator, numeratorSize)),
      std::string(Given(denominator, denominatorSize)), fraction > 0 ? static_cast<unsigned>(fraction) : 0u};
  const std::string error = Session().Calculate(settings, Given(input, inputSize));
  std::string out = "{\"results\":";
  tarvenix::web::AppendJsonString(Session().ResultsText(), out);
  out += ",\"error\":";
  tarvenix::web::AppendJsonString(error, out);
  out += '}';
  return Give(std::move(out));
}

// Clear: the results list and its runs are emptied.
EMSCRIPTEN_KEEPALIVE void tx_clear() { Session().Clear(); }

// The results list as text with LF line ends, for the clipboard.
EMSCRIPTEN_KEEPALIVE const char* tx_results_text() { return Give(Session().ResultsText()); }

// The note after a Calculate that skipped lines ("Skipped 2 lines that are
// not values"), or an empty text.
EMSCRIPTEN_KEEPALIVE const char* tx_skipped_note(int language) {
  return Give(tarvenix::web::SkippedLinesNote(LanguageOf(language), Session().LastSkipped()));
}

// The abbreviation of the unit a name stands for, in any case ("FT", "feet"
// give "ft"), or an empty text.
EMSCRIPTEN_KEEPALIVE const char* tx_unit_abbreviation(const char* name, int size) {
  const std::optional<tarvenix::UnitIndex> unit = tarvenix::UnitByName(Given(name, size));
  return Give(unit ? std::string(tarvenix::kUnits[static_cast<std::size_t>(*unit)].abbreviation) : std::string());
}

// The note after a copy: "3 lines copied".
EMSCRIPTEN_KEEPALIVE const char* tx_copied_note(int language) {
  return Give(tarvenix::web::CopiedLinesNote(LanguageOf(language), Session().ResultLineCount()));
}

// A scale field's text as typed: its digits only; on leaving the field an
// empty text or "0" becomes "1", as in the window.
EMSCRIPTEN_KEEPALIVE const char* tx_scale_field(const char* text, int size, int leaving) {
  std::string digits;
  for (const char c : Given(text, size)) {
    if (const std::optional<char> kept = tarvenix::ScaleKeyFilter(c); kept && *kept != tarvenix::kBackspace) {
      digits.push_back(*kept);
    }
  }
  return Give(leaving != 0 ? tarvenix::ScaleFieldExit(digits) : digits);
}

// The results as a file: 0 text (Windows-1250, CR LF), 1 CSV, 2 CSV with a
// decimal comma. Returns the file's size, its bytes at tx_export_data(); or
// -1, with the message in tx_export_message().
EMSCRIPTEN_KEEPALIVE int tx_export(int kind, int language) {
  static constexpr tarvenix::web::ExportKind kKinds[] = {
      tarvenix::web::ExportKind::kText, tarvenix::web::ExportKind::kCsv, tarvenix::web::ExportKind::kCsvDecimalComma};
  long badLine = 0;
  if (kind < 0 || kind > 2) return -1;
  if (!Session().Export(kKinds[kind], Answer(), badLine)) {
    Answer() = tarvenix::web::WithNumber(tarvenix::TextsOf(LanguageOf(language)).webPage.notInCodePage, badLine);
    return -1;
  }
  return static_cast<int>(Answer().size());
}

// Find the scale for a full-size length and the same one measured on the
// plan. JSON: whether both were read, the ratio, the nearest named scale,
// the exact ratio, the two ratios the scale fields can take (or null), and
// the text of a fault.
EMSCRIPTEN_KEEPALIVE const char* tx_find_scale(int language, const char* full, int fullSize, const char* measured,
                                               int measuredSize) {
  const tarvenix::FindScaleTexts& texts = tarvenix::TextsOf(LanguageOf(language)).scaleQuestions.findScale;
  const tarvenix::web::FoundScale found =
      tarvenix::web::FindScaleOnPage(Given(full, fullSize), Given(measured, measuredSize), texts.nearestForm);
  return Give(JsonObject()
                  .Flag("readable", found.readable)
                  .Text("ratio", found.error.empty() ? found.ratio : found.error)
                  .Text("nearest", found.nearest)
                  .Text("exact", found.exact)
                  .Ratio("exactRatio", found.exactRatio)
                  .Ratio("namedRatio", found.namedRatio)
                  .Text("namedWord", found.namedWord)
                  .Done());
}

// Scale speed for the scale fields' texts, a distance on the model, the time
// it took and a full-size speed. JSON: the scale line, whether the fields
// hold a usable scale, the scale kilometre and mile, the full-size speed,
// the time over the distance and the hint line.
EMSCRIPTEN_KEEPALIVE const char* tx_scale_speed(int language, const char* numerator, int numeratorSize,
                                                const char* denominator, int denominatorSize, const char* distance,
                                                int distanceSize, const char* time, int timeSize, const char* speed,
                                                int speedSize) {
  const tarvenix::ScaleSpeedTexts& texts = tarvenix::TextsOf(LanguageOf(language)).scaleQuestions.scaleSpeed;
  const tarvenix::web::SpeedAnswers answers =
      tarvenix::web::ScaleSpeedOnPage(Given(numerator, numeratorSize), Given(denominator, denominatorSize),
                                      Given(distance, distanceSize), Given(time, timeSize), Given(speed, speedSize));
  return Give(JsonObject()
                  .Text("scale", ScaleLine(texts, answers.scale))
                  .Flag("usable", answers.scale.has_value())
                  .Text("km", answers.scaleKm)
                  .Text("full", answers.fullSpeed)
                  .Text("needed", answers.timeNeeded)
                  .Text("hint", SpeedHintText(texts, answers))
                  .Done());
}

// The copier's percentage from one scale to another. JSON: whether both
// scales were read, and the percentage or the text of a fault.
EMSCRIPTEN_KEEPALIVE const char* tx_rescale(const char* from, int fromSize, const char* to, int toSize) {
  const tarvenix::web::RescaleAnswers answers = tarvenix::web::RescaleOnPage(Given(from, fromSize), Given(to, toSize));
  return Give(JsonObject()
                  .Flag("readable", answers.readable)
                  .Text("percent", answers.error.empty() ? answers.percent : answers.error)
                  .Done());
}

// The size in bytes of the text the last call returned.
EMSCRIPTEN_KEEPALIVE int tx_answer_size() { return static_cast<int>(Answer().size()); }

// An area, volume or weight at the scale fields' scale: the measure's name,
// the value with its unit, the unit to answer in ("" for the value's) and
// the direction (1: the model to full size). JSON: the scale line, whether
// the fields hold a usable scale and the value was read, and the answer or
// the text of a fault.
EMSCRIPTEN_KEEPALIVE const char* tx_scaled_measure(int language, const char* measure, int measureSize,
                                                   const char* numerator, int numeratorSize, const char* denominator,
                                                   int denominatorSize, const char* value, int valueSize,
                                                   const char* output, int outputSize, int toFullSize) {
  const tarvenix::ScaleSpeedTexts& texts = tarvenix::TextsOf(LanguageOf(language)).scaleQuestions.scaleSpeed;
  const std::string_view n = Given(numerator, numeratorSize);
  const std::string_view d = Given(denominator, denominatorSize);
  const tarvenix::web::MeasureAnswers answers = tarvenix::web::ScaledMeasureOnPage(
      Given(measure, measureSize), n, d, Given(value, valueSize), Given(output, outputSize), toFullSize != 0);
  const std::optional<tarvenix::notation::ScaleRatio> scale = tarvenix::web::ScaleFieldsRatio(n, d);
  return Give(JsonObject()
                  .Text("scale", ScaleLine(texts, scale))
                  .Flag("usable", scale.has_value())
                  .Flag("readable", answers.readable)
                  .Text("answer", answers.error.empty() ? answers.answer : answers.error)
                  .Done());
}

// The scale fields' ratio as the scale rule's field takes it ("1:87",
// "1:20.3", "100 / 700"), or "" while they hold none.
EMSCRIPTEN_KEEPALIVE const char* tx_rule_scale(const char* numerator, int numeratorSize, const char* denominator,
                                               int denominatorSize) {
  const auto scale =
      tarvenix::web::ScaleFieldsRatio(Given(numerator, numeratorSize), Given(denominator, denominatorSize));
  return Give(scale ? tarvenix::notation::RatioText(*scale) : std::string());
}

// The scale rule for a scale as written, a mark unit and a length on paper.
// JSON: the SVG document ("" when none is drawn), the drawing's accessible
// name and the text of what keeps it from being drawn.
EMSCRIPTEN_KEEPALIVE const char* tx_scale_rule(int language, const char* scale, int scaleSize, const char* marks,
                                               int marksSize, const char* length, int lengthSize) {
  const tarvenix::WebPageTexts& texts = tarvenix::TextsOf(LanguageOf(language)).webPage;
  const tarvenix::web::RuleAnswers answers =
      tarvenix::web::ScaleRuleOnPage(Given(scale, scaleSize), Given(marks, marksSize), Given(length, lengthSize));
  return Give(JsonObject()
                  .Text("svg", answers.svg)
                  .Text("name", answers.svg.empty() ? std::string() : WithText(texts.ruleImage, answers.title))
                  .Text("problem", RuleProblemText(texts, answers))
                  .Done());
}

EMSCRIPTEN_KEEPALIVE const char* tx_export_data() { return Answer().data(); }
EMSCRIPTEN_KEEPALIVE const char* tx_export_message() { return Answer().c_str(); }

}  // extern "C"
