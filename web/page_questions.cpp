// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_questions.h"

#include <array>

#include "core/error.h"
#include "core/extended.h"
#include "core/format_fixed3.h"
#include "core/parse_integer.h"
#include "core/units.h"
#include "notation/scale_answers.h"
#include "notation/scale_questions.h"
#include "notation/scale_rule.h"

namespace tarvenix::web {

namespace {

// Turns the texts typed on the page into answer structs. Each question reads its texts, stops
// early with a flag or a hint when one cannot be used, and otherwise hands the values to the
// notation functions and formats what they return. An Error thrown during the calculation is
// caught in the same function and becomes the struct's error text, so the caller tells unreadable
// input from a fault by the fields alone. No state is kept between calls.
bool Usable(Extended x, bool mustBePositive) {
  return (mustBePositive ? x > Extended(0) : x >= Extended(0)) && !Examine(x).Infinite();
}

// `form` with "%1" and "%2" replaced.
std::string Filled(std::string_view form, std::string_view first, std::string_view second) {
  std::string out;
  // One pass over the form, so a "%2" inside an inserted text is not replaced in turn. Other
  // percent signs, such as "%3" or one at the end, are copied as they are.
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size() && (form[i + 1] == '1' || form[i + 1] == '2')) {
      out.append(form[i + 1] == '1' ? first : second);
      ++i;
    } else {
      out.push_back(form[i]);
    }
  }
  return out;
}

// "H0 (1:87)", or "1:72" where the name is the ratio.
std::string NamedText(const NamedScale& named) {
  if (named.name == named.ratio) return std::string(named.name);
  return std::string(named.name) + " (" + std::string(named.ratio) + ")";
}

std::string ExactRatioText(const notation::ScaleRatio& ratio) {
  return std::to_string(ratio.numerator) + " / " + std::to_string(ratio.denominator);
}

}  // namespace

std::optional<notation::ScaleRatio> ScaleFieldsRatio(std::string_view numerator, std::string_view denominator) {
  const auto n = ParseInteger(numerator);
  const auto d = ParseInteger(denominator);
  // Both numbers must be whole and above zero: 1 and 87 give 1/87, while 0 and 87 or an empty
  // field give no ratio.
  if (!n || !d || *n <= 0 || *d <= 0) return std::nullopt;
  return notation::ScaleRatio{*n, *d};
}

FoundScale FindScaleOnPage(std::string_view full, std::string_view measured, std::string_view nearestForm) {
  FoundScale found;
  try {
    FpuScope scope;
    const auto fullLength = notation::ReadLength(full);
    const auto measuredLength = notation::ReadLength(measured);
    // Zero is refused for both lengths, since a ratio needs two positive ones.
    found.readable =
        fullLength && measuredLength && Usable(fullLength->value, true) && Usable(measuredLength->value, true);
    if (!found.readable) return found;
    // FindScale takes a list of length pairs; the page asks about a single pair.
    const std::array<notation::LengthPair, 1> pairs = {notation::LengthPair{*fullLength, *measuredLength}};
    const notation::ScaleFinding f = notation::FindScale(pairs);
    found.ratio = "1 : " + FormatFixed3(f.ratio);
    found.nearest = Filled(nearestForm, NamedText(*f.nearest), FormatFixed3(f.differencePercent));
    found.namedRatio = notation::ScaleRatio{f.nearest->numerator, f.nearest->denominator};
    found.namedWord = f.nearest->word;
    found.exactRatio = f.exact;
    // With no exact ratio the text is a dash, and exactRatio stays empty.
    found.exact = f.exact ? ExactRatioText(*f.exact) : "–";
  } catch (const Error& e) {
    // Drops whatever was filled in before the fault, so no half answer stands beside the error.
    // `readable` is set again because the caller shows the error in the ratio's place.
    found = FoundScale{};
    found.readable = true;
    found.error = ErrorBoxText(e.what());
  }
  return found;
}

SpeedAnswers ScaleSpeedOnPage(std::string_view numerator, std::string_view denominator, std::string_view distance,
                              std::string_view time, std::string_view speed) {
  SpeedAnswers answers;
  answers.scale = ScaleFieldsRatio(numerator, denominator);
  // Every answer below depends on the scale, so without one the other texts are not read and no
  // hint is set.
  if (!answers.scale) return answers;
  const notation::ScaleRatio scale = *answers.scale;
  try {
    FpuScope scope;
    const notation::FullDistance kilometre{Extended(1), notation::DistanceUnitByName("km"), 0};
    const notation::FullDistance mile{Extended(1), notation::DistanceUnitByName("mi"), 0};
    // Worked out before the distance is read, so this line appears even while the other fields are
    // blank.
    answers.scaleKm = "1 km = " + FormatFixed3(notation::ModelDistance(kilometre, scale, *UnitByName("cm"))) +
                      " cm, 1 mi = " + FormatFixed3(notation::ModelDistance(mile, scale, *UnitByName("in"))) + " in";
    const auto modelDistance = notation::ReadLength(distance);
    // A distance of zero is accepted here, while time and speed must be above zero. A blank field
    // ends the answer without a hint; only text that cannot be used earns one.
    if (!modelDistance || !Usable(modelDistance->value, false)) {
      if (!distance.empty()) answers.hint = SpeedHint::kDistance;
      return answers;
    }
    const auto timeTaken = notation::ReadTime(time);
    // Time and speed are judged separately, so one can be answered while the other is blank or
    // unreadable.
    if (timeTaken && Usable(timeTaken->value, true)) {
      answers.fullSpeed =
          notation::SpeedAnswer(notation::FullSizeSpeed(*modelDistance, *timeTaken, scale), /*valuesOnly=*/false);
    } else if (!time.empty()) {
      answers.hint = SpeedHint::kTime;
    }
    const auto fullSpeed = notation::ReadSpeed(speed);
    if (fullSpeed && Usable(fullSpeed->value, true)) {
      answers.timeNeeded =
          notation::SecondsAnswer(notation::SecondsFor(*fullSpeed, *modelDistance, scale), /*valuesOnly=*/false);
    } else if (!speed.empty()) {
      // There is a single hint, so when both time and speed are unusable this one replaces the
      // time hint.
      answers.hint = SpeedHint::kSpeed;
    }
  } catch (const Error& e) {
    // Answers finished before the fault are kept, such as the scale kilometre line; only the hint
    // turns into the error.
    answers.hint = SpeedHint::kError;
    answers.error = ErrorBoxText(e.what());
  }
  return answers;
}

RescaleAnswers RescaleOnPage(std::string_view from, std::string_view to) {
  RescaleAnswers answers;
  const auto fromScale = notation::ReadScale(from);
  const auto toScale = notation::ReadScale(to);
  // Both scales must be read before either is dereferenced below.
  answers.readable = fromScale && toScale;
  if (!answers.readable) return answers;
  try {
    FpuScope scope;
    answers.percent = notation::RescaleAnswer(notation::RescalePercent(*fromScale, *toScale), /*valuesOnly=*/false);
  } catch (const Error& e) {
    answers.error = ErrorBoxText(e.what());
  }
  return answers;
}

MeasureAnswers ScaledMeasureOnPage(std::string_view measure, std::string_view numerator, std::string_view denominator,
                                   std::string_view value, std::string_view output, bool toFullSize) {
  MeasureAnswers answers;
  const notation::Measure* found = notation::MeasureByName(measure);
  const std::optional<notation::ScaleRatio> scale = ScaleFieldsRatio(numerator, denominator);
  // An unknown measure name or an unusable scale leaves `readable` false, the same result as a
  // value that cannot be read.
  if (found == nullptr || !scale) return answers;
  const notation::MeasureUnit* unit = output.empty() ? nullptr : notation::MeasureUnitByName(*found, output);
  // An output unit that was named but is unknown for this measure ends the call; it does not fall
  // back to the value's own unit.
  if (!output.empty() && unit == nullptr) return answers;
  try {
    FpuScope scope;
    const auto quantity = notation::ReadMeasure(*found, value);
    if (!quantity || !Usable(quantity->value, false)) return answers;
    answers.readable = true;
    // No output unit was asked for, so the answer comes in the unit the value was written in.
    if (unit == nullptr) unit = quantity->unit;
    answers.answer = notation::MeasureAnswer(notation::ScaledMeasure(*quantity, *found, *unit, *scale, toFullSize),
                                             *unit, /*valuesOnly=*/false);
  } catch (const Error& e) {
    // Set here too, because the fault may come from reading the value, before the flag was raised
    // above.
    answers.readable = true;
    answers.answer.clear();
    answers.error = ErrorBoxText(e.what());
  }
  return answers;
}

RuleAnswers ScaleRuleOnPage(std::string_view scale, std::string_view marks, std::string_view length) {
  RuleAnswers answers;
  const notation::RuleMarkUnit* unit = notation::RuleMarkUnitByName(marks);
  try {
    FpuScope scope;
    const auto ratio = notation::ReadScale(scale);
    const auto micrometres = notation::ReadRuleLength(length);  // LayOutRule judges its range
    // The first missing part decides the hint, in the order scale, marks, length, so a bad scale
    // hides a bad length.
    if (!ratio) {
      answers.hint = RuleHint::kScale;
    } else if (unit == nullptr) {
      answers.hint = RuleHint::kMarks;
    } else if (!micrometres) {
      answers.hint = RuleHint::kLength;
    }
    if (answers.hint != RuleHint::kNone) return answers;
    notation::RuleResult result = notation::LayOutRule(*ratio, *unit, *micrometres);
    // All three texts were read, yet the rule cannot be laid out: a length problem gets the same
    // hint as an unreadable length, and any other counts as too fine.
    if (!result.layout) {
      answers.hint = result.problem == notation::RuleProblem::kLength ? RuleHint::kLength : RuleHint::kTooFine;
      return answers;
    }
    // The title is copied before the next line moves the layout away.
    answers.title = result.layout->title;
    const std::array<notation::RuleLayout, 1> rules = {std::move(*result.layout)};
    answers.svg = notation::RuleSvg(notation::DrawRules(rules, kPageRuleRowMicrometres));
  } catch (const Error& e) {
    // Clears a title already set, so a fault while drawing leaves only the hint and the error.
    answers = RuleAnswers{};
    answers.hint = RuleHint::kError;
    answers.error = ErrorBoxText(e.what());
  }
  return answers;
}

}  // namespace tarvenix::web
