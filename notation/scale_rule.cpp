// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/scale_rule.h"

#include <algorithm>
#include <cctype>

#include "core/named_scales.h"
#include "core/uint128.h"
#include "notation/scale_answers.h"
#include "notation/scale_questions.h"

namespace tarvenix::notation {

namespace {

// Steps of major marks and of labels, in full-size units and in major marks.
constexpr auto kMajorSteps = std::to_array<int>({1, 5, 10, 50, 100, 500, 1000});
constexpr auto kLabelSteps = std::to_array<int>({1, 5, 10, 50, 100});

// A label's width, estimated from its characters at the label's size.
constexpr std::int64_t kLabelSize = 2'500;
// Six tenths of the em, 1500 micrometres. The multiplication must come first, because 6 / 10 alone
// is 0 in whole numbers.
constexpr std::int64_t kCharacterWidth = kLabelSize * 6 / 10;
constexpr std::int64_t kLabelGap = 1'000;

// The drawing's measures.
constexpr std::int64_t kSideMargin = 8'000;
constexpr std::int64_t kTopMargin = 4'000;
constexpr std::int64_t kBottomMargin = 3'000;
constexpr std::int64_t kTitleSize = 3'500;
constexpr std::int64_t kTitleToEdge = 2'500;
// Must leave room for the label baseline, 9000 below the edge, and for what hangs below it.
constexpr std::int64_t kRowHeight = 12'000;
constexpr std::int64_t kRowGap = 2'000;
constexpr std::int64_t kRuleGap = 4'000;
constexpr std::int64_t kCheckBarHeight = 8'000;
constexpr std::int64_t kCheckEndLength = 3'000;

struct MarkStyle {
  LineKind line;
  std::int64_t length;
  std::int64_t width;
};

// The minor style stands after the switch, so a value is returned whatever the kind holds.
constexpr MarkStyle Style(MarkKind kind) {
  switch (kind) {
    case MarkKind::kMajor:
      return {LineKind::kMajor, 6'000, 150};
    case MarkKind::kHalf:
      return {LineKind::kHalf, 4'500, 120};
    case MarkKind::kMinor:
      break;
  }
  return {LineKind::kMinor, 3'000, 100};
}
// The 6'000 is the length of a major mark in Style; change both together, or the labels run into
// the marks.
constexpr std::int64_t kLabelBaseline = 6'000 + 3'000;  // below the edge
constexpr std::int64_t kEdgeWidth = 150;
constexpr std::int64_t kCheckBarWidth = 200;

// a × b ≥ c × d, each product exact.
bool ProductAtLeast(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  return MulWide(a, b) >= MulWide(c, d);
}

// numerator ÷ denominator to the nearest whole number, a half to even; the
// quotient must fit 64 bits.
std::int64_t RoundedQuotient(Uint128 numerator, std::uint64_t denominator) {
  // Only the low half of the quotient is read, hence the limit to 64 bits. Ties look at the last
  // bit: 5 ÷ 2 stays 2, 7 ÷ 2 goes from 3 to 4.
  const WideQuotient q = DivideNarrow(numerator.high, numerator.low, denominator);
  std::uint64_t whole = q.quotient.low;
  const std::uint64_t twice = q.remainder * 2;  // the remainder is below 2^37
  if (twice > denominator || (twice == denominator && (whole & 1) != 0)) ++whole;
  return static_cast<std::int64_t>(whole);
}

std::string Decimal(std::int64_t value) { return std::to_string(value); }

bool SameLetters(std::string_view a, std::string_view b) {
  // The sizes are compared first so that std::equal cannot read past the end of b. The casts are
  // needed because tolower is undefined for negative char values other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The widest label of a rule whose last major mark stands for `units`.
std::int64_t WidestLabel(std::int64_t units) {
  // Labels count up from 0, so the last one has the most digits. For 1000 this gives 4 × 1500 +
  // 1000 = 7000 micrometres.
  return static_cast<std::int64_t>(Decimal(units).size()) * kCharacterWidth + kLabelGap;
}

std::string Escaped(std::string_view text) {
  std::string out;
  // Works byte by byte, which leaves UTF-8 intact: the bytes of a longer sequence never equal one
  // of these ASCII characters.
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string_view LineClass(LineKind kind) {
  // Indexed by the enum's value, so the names must stay in the order of LineKind, and a new kind
  // needs its name at the same place.
  constexpr auto kNames = std::to_array<std::string_view>({"major", "half", "minor", "edge", "check-bar", "check-end"});
  return kNames[static_cast<std::size_t>(kind)];
}

std::string_view TextClass(TextKind kind) {
  constexpr auto kNames = std::to_array<std::string_view>({"title", "label", "check-bar"});
  return kNames[static_cast<std::size_t>(kind)];
}

// One rule's rows, from `top`; returns the y below them.
std::int64_t DrawRule(const RuleLayout& rule, std::int64_t row, std::int64_t top, RuleDrawing& drawing) {
  drawing.texts.push_back({kSideMargin, top + kTitleSize, kTitleSize, false, TextKind::kTitle, rule.title});
  std::int64_t y = top + kTitleSize + kTitleToEdge;
  // Without a row limit the whole rule is one row.
  const std::int64_t rowLength = row > 0 ? row : rule.lengthMicrometres;
  for (std::int64_t start = 0; start < rule.lengthMicrometres || start == 0; start += rowLength) {
    const std::int64_t end = std::min(start + rowLength, rule.lengthMicrometres);
    drawing.lines.push_back({kSideMargin, y, kSideMargin + end - start, y, kEdgeWidth, LineKind::kEdge});
    for (const RuleMark& mark : rule.marks) {
      // Both ends count as inside, which is what repeats a mark that falls exactly on a row's end.
      if (mark.micrometres < start || mark.micrometres > end) continue;
      const std::int64_t x = kSideMargin + mark.micrometres - start;
      const MarkStyle style = Style(mark.kind);
      drawing.lines.push_back({x, y, x, y + style.length, style.width, style.line});
      if (mark.labelled) {
        drawing.texts.push_back({x, y + kLabelBaseline, kLabelSize, true, TextKind::kLabel, Decimal(mark.units)});
      }
    }
    y += kRowHeight + kRowGap;
    // Also ends the loop for a rule of length 0, where a step of 0 would otherwise keep start at 0
    // for good.
    if (end >= rule.lengthMicrometres) break;
  }
  // The gap after the last row is exchanged for the gap between rules. A rule of one row thus
  // takes 3500 + 2500 + 12000 + 4000 = 22000 micrometres.
  return y - kRowGap + kRuleGap;
}

std::int64_t DrawCheckBar(std::int64_t length, std::string text, std::int64_t top, RuleDrawing& drawing) {
  const std::int64_t middle = top + kCheckEndLength / 2;
  // The bar's length runs between the centre lines of the two end strokes, not between their outer
  // edges.
  drawing.lines.push_back({kSideMargin, middle, kSideMargin + length, middle, kCheckBarWidth, LineKind::kCheckBar});
  for (const std::int64_t x : {kSideMargin, kSideMargin + length}) {
    drawing.lines.push_back({x, top, x, top + kCheckEndLength, kEdgeWidth, LineKind::kCheckEnd});
  }
  drawing.texts.push_back({kSideMargin + length / 2, top + kCheckEndLength + 3'000, kLabelSize, true,
                           TextKind::kCheckBar, std::move(text)});
  return top + kCheckBarHeight;
}

}  // namespace

const RuleMarkUnit* RuleMarkUnitByName(std::string_view name) {
  for (const RuleMarkUnit& unit : kRuleMarkUnits) {
    // Points into the constant table, so the result stays valid for the whole run and a RuleLayout
    // may keep it.
    if (SameLetters(unit.abbreviation, name)) return &unit;
  }
  return nullptr;
}

std::optional<std::int64_t> ReadRuleLength(std::string_view text, bool decimalComma) {
  const auto length = ReadLength(text, decimalComma);
  if (!length) return std::nullopt;
  const Extended mm = Millimetres(*length);
  if (!(mm > Extended(0)) || Examine(mm).Infinite()) return std::nullopt;
  // Far beyond the longest rule: no need to round it.
  if (!(mm <= Extended(kLongestRuleMicrometres))) return kLongestRuleMicrometres + 1;
  // The length is at most 2 000 000 mm here, so the product is at most 2 × 10^9 and fits. What is
  // still too long is left for LayOutRule to refuse, as is a tiny length that rounds to 0.
  const std::int64_t micrometres = RoundToInt64(Mul(mm, Extended(1000)));
  CheckFaults();
  return micrometres;
}

std::string RatioText(ScaleRatio scale) {
  const std::int64_t n = scale.numerator;
  // Widened to 64 bits because the loop below multiplies it by up to 1000. The numerator must not
  // be 0, as it divides here.
  std::int64_t d = scale.denominator;
  if (d % n == 0) return "1:" + Decimal(d / n);
  for (int places = 1; places <= 3; ++places) {
    d *= 10;
    // Looks for the fewest decimals that write the ratio exactly. For 10 / 203 one step gives 2030
    // ÷ 10 = 203, written as 20.3.
    if (d % n != 0) continue;
    std::string digits = Decimal(d / n);
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    if (digits.front() == '.') digits.insert(0, "0");
    return "1:" + digits;
  }
  // Reads the scale again because d has been multiplied by 1000 by now. 3 / 200 ends here, since
  // 66.666... never comes out even.
  return Decimal(scale.numerator) + " / " + Decimal(scale.denominator);
}

std::string RuleTitle(ScaleRatio scale, const RuleMarkUnit& unit) {
  std::string title = RatioText(scale);
  for (const NamedScale& named : NamedScales) {
    // Compares the two fields, not the ratio's value, so a scale must be reduced as the table has
    // it to get its name: 2 / 174 does not match an entry 1 / 87.
    if (named.numerator != scale.numerator || named.denominator != scale.denominator) continue;
    title =
        named.name == named.ratio ? std::string(named.ratio) : std::string(named.name) + " " + std::string(named.ratio);
    break;
  }
  return title + " (" + std::string(unit.abbreviation) + ")";
}

RuleResult LayOutRule(ScaleRatio scale, const RuleMarkUnit& unit, std::int64_t lengthMicrometres) {
  // Has to come before RuleTitle, which divides by the numerator. A scale that is not positive is
  // reported as kLength too.
  if (lengthMicrometres < kShortestRuleMicrometres || lengthMicrometres > kLongestRuleMicrometres ||
      scale.numerator <= 0 || scale.denominator <= 0) {
    return {std::nullopt, RuleProblem::kLength};
  }
  RuleLayout rule;
  rule.scale = scale;
  rule.unit = &unit;
  rule.lengthMicrometres = lengthMicrometres;
  rule.title = RuleTitle(scale, unit);
  // Still to be divided by the denominator; keeping the two apart leaves the spacing exact. At
  // most 10^6 × 2^31, about 2.1 × 10^15, so it fits 64 bits.
  const auto unitOnPaper = static_cast<std::uint64_t>(unit.micrometres) * static_cast<std::uint64_t>(scale.numerator);
  const auto denominator = static_cast<std::uint64_t>(scale.denominator);
  const auto closest = static_cast<std::uint64_t>(kClosestMarksMicrometres);

  // Major marks every unit, else every 5, 10, 50 ... units; minor marks at the
  // finest subdivision far enough apart, only between marks a unit apart.
  const auto major = std::find_if(kMajorSteps.begin(), kMajorSteps.end(), [&](int every) {
    // Steps rise, so the first that passes is the smallest. For cm at 1 / 87, 10000 is below 300 ×
    // 87 = 26100 but 50000 is not, so major marks stand every 5 cm.
    return ProductAtLeast(unitOnPaper, static_cast<std::uint64_t>(every), closest, denominator);
  });
  if (major == kMajorSteps.end()) return {std::nullopt, RuleProblem::kTooFine};
  rule.majorEvery = *major;
  if (rule.majorEvery == 1) {
    for (const int parts : unit.subdivisions) {
      // The test for more than one part skips the unused zeros, which would pass the comparison at
      // once. For ft at 1 / 87, 12 parts need 300 × 12 × 87 = 313200, more than 304800; 6 parts
      // need 156600 and are taken.
      if (parts > 1 && ProductAtLeast(unitOnPaper, 1, closest * static_cast<std::uint64_t>(parts), denominator)) {
        rule.subdivisions = parts;
        break;
      }
    }
  }

  // A mark every stepNumerator ÷ stepDenominator micrometres.
  const std::uint64_t stepNumerator = unitOnPaper * static_cast<std::uint64_t>(rule.majorEvery);
  const std::uint64_t stepDenominator = denominator * static_cast<std::uint64_t>(rule.subdivisions);
  const Uint128 end = MulWide(static_cast<std::uint64_t>(lengthMicrometres), stepDenominator);
  const auto parts = static_cast<std::uint64_t>(rule.subdivisions);
  // Computes the place from the index instead of adding steps, so roundings do not pile up. For ft
  // at 1 / 87 in 6 parts, mark 1 is 304800 ÷ 522 = 583.9, rounded to 584, and mark 6 is 3503.4,
  // rounded to 3503.
  for (std::uint64_t index = 0;; ++index) {
    const Uint128 exact = MulWide(index, stepNumerator);
    // Compared before rounding, with both sides scaled by stepDenominator. A mark exactly at the
    // end is kept.
    if (exact > end) break;
    RuleMark mark;
    mark.micrometres = RoundedQuotient(exact, stepDenominator);
    const std::uint64_t part = index % parts;
    // Only an even division has a half mark: the third of 6 parts, but none of 5. With one part
    // the remainder is always 0 and all marks are major.
    mark.kind =
        part == 0 ? MarkKind::kMajor : (parts % 2 == 0 && part == parts / 2 ? MarkKind::kHalf : MarkKind::kMinor);
    // The division drops the part, so a minor mark carries the units of the major mark before it.
    mark.units = static_cast<std::int64_t>(index / parts) * rule.majorEvery;
    rule.marks.push_back(mark);
  }

  // Labels on every first, fifth, tenth ... major mark, so that the widest
  // label and a gap fit between two labels.
  const std::int64_t lastUnits = rule.marks.back().units;
  const auto widest = static_cast<std::uint64_t>(WidestLabel(lastUnits));
  const auto label = std::find_if(kLabelSteps.begin(), kLabelSteps.end(), [&](int every) {
    // For ft at 1 / 87 on 300 mm the last units are 85, so a label needs 2 × 1500 + 1000 = 4000
    // micrometres. One foot gives 304800, below 4000 × 87 = 348000; five feet pass.
    return ProductAtLeast(unitOnPaper, static_cast<std::uint64_t>(rule.majorEvery * every), widest, denominator);
  });
  rule.labelEvery = label == kLabelSteps.end() ? kLabelSteps.back() : *label;
  const std::int64_t labelUnits = static_cast<std::int64_t>(rule.majorEvery) * rule.labelEvery;
  // A second pass, because the label step depends on the last mark. The zero mark is labelled for
  // any step.
  for (RuleMark& mark : rule.marks) {
    mark.labelled = mark.kind == MarkKind::kMajor && mark.units % labelUnits == 0;
  }
  return {std::move(rule), RuleProblem::kNone};
}

RuleDrawing DrawRules(std::span<const RuleLayout> rules, std::int64_t rowMicrometres) {
  RuleDrawing drawing;
  // Starts at the check bar's length, so the paper holds the bar even when the rules or their rows
  // are shorter.
  std::int64_t widest = kCheckBarMicrometres;
  bool imperial = false;
  std::int64_t y = kTopMargin;
  for (const RuleLayout& rule : rules) {
    y = DrawRule(rule, rowMicrometres, y, drawing);
    widest = std::max(widest,
                      rowMicrometres > 0 ? std::min(rowMicrometres, rule.lengthMicrometres) : rule.lengthMicrometres);
    imperial = imperial || rule.unit->imperial;
  }
  y = DrawCheckBar(kCheckBarMicrometres, "100 mm", y, drawing);
  // The unit system of the rules is known only after the loop, and the page must then widen to
  // 101.6 mm plus the margins.
  if (imperial) {
    y = DrawCheckBar(kInchCheckBarMicrometres, "4 in", y, drawing);
    widest = std::max(widest, kInchCheckBarMicrometres);
  }
  drawing.width = widest + 2 * kSideMargin;
  drawing.height = y + kBottomMargin;
  return drawing;
}

std::string MillimetreText(std::int64_t micrometres) {
  const bool negative = micrometres < 0;
  // Negated as an unsigned number, since negating the lowest 64-bit value as signed would
  // overflow. The sign is written apart because -250 has 0 whole millimetres and would lose it.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(micrometres) : static_cast<std::uint64_t>(micrometres);
  std::string fraction = std::to_string(magnitude % 1000);
  // Pads to three digits, so 3005 becomes 3.005 and not 3.5.
  fraction.insert(0, 3 - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(magnitude / 1000) + "." + fraction;
}

std::string RuleSvg(const RuleDrawing& drawing) {
  const std::string width = MillimetreText(drawing.width);
  const std::string height = MillimetreText(drawing.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox repeats the size in millimetres, which makes one user unit one millimetre; the
  // coordinates below rely on it and carry no unit.
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "mm\" height=\"" + height +
         "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  // The first text is the first rule's title, because DrawRule adds the title before any label.
  // Without rules it is the check bar's text.
  if (!drawing.texts.empty()) svg += "<title>" + Escaped(drawing.texts.front().text) + "</title>\n";
  // Comes first because SVG paints in document order, and a later rectangle would cover the marks.
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#fff\"/>\n";
  svg += "<g stroke=\"#000\" stroke-linecap=\"butt\">\n";
  for (const RuleLine& line : drawing.lines) {
    svg += "<line class=\"" + std::string(LineClass(line.kind)) + "\" x1=\"" + MillimetreText(line.x1) + "\" y1=\"" +
           MillimetreText(line.y1) + "\" x2=\"" + MillimetreText(line.x2) + "\" y2=\"" + MillimetreText(line.y2) +
           "\" stroke-width=\"" + MillimetreText(line.width) + "\"/>\n";
  }
  svg += "</g>\n<g font-family=\"sans-serif\" fill=\"#000\">\n";
  for (const RuleText& text : drawing.texts) {
    svg += "<text class=\"" + std::string(TextClass(text.kind)) + "\" x=\"" + MillimetreText(text.x) + "\" y=\"" +
           MillimetreText(text.y) + "\" font-size=\"" + MillimetreText(text.size) + "\"" +
           (text.centred ? " text-anchor=\"middle\"" : "") + ">" + Escaped(text.text) + "</text>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace tarvenix::notation
