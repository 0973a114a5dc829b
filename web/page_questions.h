// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's scale questions, answered as the window's dialogs answer them
// (Find the scale…, Scale speed…) and as the tool's --rescale does: each
// reads what the user typed and gives the answers as the text the page
// shows, in the language-free forms the window and the tool write.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "notation/scale_text.h"

namespace tarvenix::web {

// Find the scale: a full-size length and the same one measured on the plan.
struct FoundScale {
  bool readable = false;  // both lengths read, above zero
  std::string ratio;      // "1 : 71.946"
  std::string nearest;    // `nearestForm` with the named scale and the difference: "1:72, difference -0.075 %"
  std::string exact;      // "37 / 2662", "–" when none fits the scale fields
  std::optional<notation::ScaleRatio> exactRatio;
  std::optional<notation::ScaleRatio> namedRatio;
  std::string namedWord;  // the nearest named scale's word in the page's address ("h0")
  std::string error;      // the error box's text of a fault
};

// `nearestForm` holds "%1" for the named scale and "%2" for the difference.
FoundScale FindScaleOnPage(std::string_view full, std::string_view measured, std::string_view nearestForm);

// Scale speed: the scale from the scale fields' texts; a distance on the
// model with the time it took, and a full-size speed to run at.
enum class SpeedHint { kNone, kDistance, kTime, kSpeed, kError };

struct SpeedAnswers {
  std::optional<notation::ScaleRatio> scale;  // nothing: the fields hold no usable ratio
  std::string scaleKm;                        // "1 km = 1149.425 cm, 1 mi = 1849.820 in"
  std::string fullSpeed;                      // "156.600 km/h, 97.307 mph"
  std::string timeNeeded;                     // "19.575 s"
  SpeedHint hint = SpeedHint::kNone;          // what cannot be read (the last of them)
  std::string error;                          // with kError: the error box's text
};

SpeedAnswers ScaleSpeedOnPage(std::string_view numerator, std::string_view denominator, std::string_view distance,
                              std::string_view time, std::string_view speed);

// Rescale: the copier's percentage from one scale to another, each written
// as a name, N/D, N:D or a ratio with decimals.
struct RescaleAnswers {
  bool readable = false;  // both scales read
  std::string percent;    // "236.453 %"
  std::string error;
};

RescaleAnswers RescaleOnPage(std::string_view from, std::string_view to);

// The scale fields' ratio, both whole numbers above zero, as a run reads them.
std::optional<notation::ScaleRatio> ScaleFieldsRatio(std::string_view numerator, std::string_view denominator);

// An area, volume or weight at the scale fields' scale, as the tool's
// --scale-area, --scale-volume and --scale-weight answer it: `measure` is the
// measure's name ("weight"), `value` a number with one of its units ("850 kg"),
// `output` a unit of the measure or "" for the value's own unit.
struct MeasureAnswers {
  bool readable = false;  // the value read with its unit, not below zero, and a unit to answer in
  std::string answer;     // "3.935 kg"
  std::string error;      // the error box's text of a fault
};

MeasureAnswers ScaledMeasureOnPage(std::string_view measure, std::string_view numerator, std::string_view denominator,
                                   std::string_view value, std::string_view output, bool toFullSize);

// The scale rule: a scale as the rescale question's fields read it, a mark
// unit's abbreviation and a length on paper with its unit, drawn as the
// tool's --scale-rule draws it with --row-length of kPageRuleRowMicrometres,
// rows that fit A4 and Letter paper upright.
inline constexpr std::int64_t kPageRuleRowMicrometres = 180'000;

enum class RuleHint { kNone, kScale, kMarks, kLength, kTooFine, kError };

struct RuleAnswers {
  std::string svg;                  // the SVG document; empty with a hint
  std::string title;                // the rule's title: "H0 1:87 (ft)"
  RuleHint hint = RuleHint::kNone;  // what cannot be read or drawn (the first of them)
  std::string error;                // with kError: the error box's text
};

RuleAnswers ScaleRuleOnPage(std::string_view scale, std::string_view marks, std::string_view length);

}  // namespace tarvenix::web
