// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scale rule: a ruler marked in full-size feet, inches, yards, metres or
// centimetres at a scale, laid out to be printed at true size.
//
// Every mark's place on paper is an exact rational: the full-size length it
// stands for × numerator ÷ denominator. It is rounded once, to the nearest
// micrometre (a half to even), and kept in whole micrometres from there on,
// so a drawing written as SVG, painted by a printer or shown on a page puts
// each mark within half a micrometre of where it belongs.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/scale_text.h"

namespace tarvenix::notation {

// One kind of mark: a full-size unit and the ways it may be divided, the
// finest first (a foot into 12 inches, else 6, 4 or 2 parts).
struct RuleMarkUnit {
  std::string_view abbreviation;
  std::int64_t micrometres;         // one full-size unit
  std::array<int, 4> subdivisions;  // unused places 0
  bool imperial;                    // the rule gets a 4-inch check bar as well
};

inline constexpr auto kRuleMarkUnits = std::to_array<RuleMarkUnit>({
    {"ft", 304'800, {12, 6, 4, 2}, true},
    {"in", 25'400, {8, 4, 2}, true},
    {"yd", 914'400, {36, 12, 6, 3}, true},
    {"m", 1'000'000, {10, 5, 2}, false},
    {"cm", 10'000, {10, 5, 2}, false},
});

// The row an abbreviation stands for, in any case; nullptr for none.
const RuleMarkUnit* RuleMarkUnitByName(std::string_view name);

// Marks closer than this are not drawn: minor marks are left out (or the
// major ones drawn every 5, 10, 50 ... units) until they are this far apart.
inline constexpr std::int64_t kClosestMarksMicrometres = 300;

// The longest and shortest rule, on paper.
inline constexpr std::int64_t kShortestRuleMicrometres = 10'000;
inline constexpr std::int64_t kLongestRuleMicrometres = 2'000'000;

// What a rule is marked in and how long it is when nothing else is asked.
inline constexpr std::string_view kDefaultRuleMarks = "ft";
inline constexpr std::string_view kDefaultRuleLength = "300 mm";

// The check bars: printed at 100 % they are exactly this long.
inline constexpr std::int64_t kCheckBarMicrometres = 100'000;
inline constexpr std::int64_t kInchCheckBarMicrometres = 101'600;  // 4 in

enum class MarkKind : std::uint8_t { kMajor, kHalf, kMinor };

struct RuleMark {
  std::int64_t micrometres = 0;  // from the zero mark, on paper
  MarkKind kind = MarkKind::kMinor;
  std::int64_t units = 0;  // the full-size units a major mark stands for
  bool labelled = false;
};

struct RuleLayout {
  ScaleRatio scale;
  const RuleMarkUnit* unit = nullptr;
  std::int64_t lengthMicrometres = 0;
  int subdivisions = 1;  // parts between two major marks (1: no minor marks)
  int majorEvery = 1;    // full-size units from one major mark to the next
  int labelEvery = 1;    // major marks from one label to the next
  std::string title;     // "H0 1:87 (ft)"
  std::vector<RuleMark> marks;
};

enum class RuleProblem : std::uint8_t { kNone, kLength, kTooFine };

struct RuleResult {
  std::optional<RuleLayout> layout;
  RuleProblem problem = RuleProblem::kNone;
};

// Lays out a rule `lengthMicrometres` long (kShortestRuleMicrometres to
// kLongestRuleMicrometres; else kLength) for a scale and a mark unit; kTooFine
// when even a thousand full-size units lie closer than kClosestMarksMicrometres.
RuleResult LayOutRule(ScaleRatio scale, const RuleMarkUnit& unit, std::int64_t lengthMicrometres);

// A rule's length on paper as written ("300 mm", "12 in"; with
// `decimalComma` also "180,5 mm") in whole micrometres: its millimetres ×
// 1000, rounded once. Nothing for a text that is no length with its unit, or
// none above zero; a length far beyond kLongestRuleMicrometres gives
// kLongestRuleMicrometres + 1, which LayOutRule refuses as kLength. Call
// inside an FpuScope.
std::optional<std::int64_t> ReadRuleLength(std::string_view text, bool decimalComma = false);

// "H0 1:87 (ft)", "1:56 (ft)", "1:20.3 (ft)", "100 / 700 (m)": the named
// scale of that ratio with its ratio, else the ratio.
std::string RuleTitle(ScaleRatio scale, const RuleMarkUnit& unit);

// The ratio as a modeller writes it: "1:87", "1:20.3", else "N / D".
std::string RatioText(ScaleRatio scale);

// The drawing of one or more rules, one under the other, every coordinate in
// micrometres from the top left corner of the paper.
enum class LineKind : std::uint8_t { kMajor, kHalf, kMinor, kEdge, kCheckBar, kCheckEnd };
enum class TextKind : std::uint8_t { kTitle, kLabel, kCheckBar };

struct RuleLine {
  std::int64_t x1, y1, x2, y2;
  std::int64_t width;  // of the stroke
  LineKind kind;
};

struct RuleText {
  std::int64_t x, y;  // the baseline's start, or its middle when `centred`
  std::int64_t size;  // the font's em
  bool centred;
  TextKind kind;
  std::string text;  // UTF-8
};

struct RuleDrawing {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::vector<RuleLine> lines;
  std::vector<RuleText> texts;
};

// Each rule broken into rows of at most `rowMicrometres` (0: one row each),
// a mark at a row's end drawn again at the start of the next; then the check
// bars (100 mm, and 4 in when any rule is imperial).
RuleDrawing DrawRules(std::span<const RuleLayout> rules, std::int64_t rowMicrometres);

// The drawing as an SVG document: width and height in mm and a viewBox in the
// same numbers, every mark a vertical <line> of class "major", "half" or
// "minor", every text a <text>; numbers with three decimals.
std::string RuleSvg(const RuleDrawing& drawing);

// Micrometres as millimetres with three decimals: "3.503", "-0.250".
std::string MillimetreText(std::int64_t micrometres);

}  // namespace tarvenix::notation
