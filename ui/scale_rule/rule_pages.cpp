// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_rule/rule_pages.h"

#include <algorithm>
#include <limits>

namespace tarvenix {

namespace {

// How far a text reaches below its baseline, in thousandths of its size.
constexpr std::int64_t kDescentPerMille = 250;

struct Band {
  RuleExtent extent;
  bool title = false;     // holds only the title of a rule
  bool textOnly = false;  // holds no line
};

// The bands of the drawing, top to bottom: what overlaps is one band.
std::vector<Band> Bands(const notation::RuleDrawing& drawing) {
  std::vector<Band> pieces;
  for (const notation::RuleLine& line : drawing.lines) pieces.push_back({ExtentOf(line), false, false});
  for (const notation::RuleText& text : drawing.texts) {
    pieces.push_back({ExtentOf(text), text.kind == notation::TextKind::kTitle, true});
  }
  std::sort(pieces.begin(), pieces.end(), [](const Band& a, const Band& b) { return a.extent.top < b.extent.top; });
  std::vector<Band> bands;
  for (const Band& piece : pieces) {
    if (!bands.empty() && piece.extent.top < bands.back().extent.bottom) {
      Band& band = bands.back();
      band.extent.bottom = std::max(band.extent.bottom, piece.extent.bottom);
      band.title = band.title && piece.title;
      band.textOnly = band.textOnly && piece.textOnly;
    } else {
      bands.push_back(piece);
    }
  }
  return bands;
}

// A title stays with the row under it, labels and a check bar's text with
// the marks or the bar above them.
std::vector<RuleExtent> Blocks(const std::vector<Band>& bands) {
  std::vector<RuleExtent> blocks;
  bool joinNext = false;
  for (const Band& band : bands) {
    const bool joinPrevious = !blocks.empty() && (joinNext || (band.textOnly && !band.title));
    if (joinPrevious) {
      blocks.back().bottom = std::max(blocks.back().bottom, band.extent.bottom);
    } else {
      blocks.push_back(band.extent);
    }
    joinNext = band.title;
  }
  return blocks;
}

}  // namespace

RuleExtent ExtentOf(const notation::RuleLine& line) {
  const std::int64_t half = line.width / 2;
  return {std::min(line.y1, line.y2) - half, std::max(line.y1, line.y2) + half};
}

RuleExtent ExtentOf(const notation::RuleText& text) {
  return {text.y - text.size, text.y + text.size * kDescentPerMille / 1000};
}

std::vector<RulePage> RulePages(const notation::RuleDrawing& drawing, std::int64_t pageHeight) {
  constexpr std::int64_t kEnd = std::numeric_limits<std::int64_t>::max();
  const std::vector<RuleExtent> blocks = Blocks(Bands(drawing));
  std::vector<RulePage> pages = {{std::numeric_limits<std::int64_t>::min(), kEnd, 0}};
  if (blocks.empty()) return pages;
  const std::int64_t firstTop = blocks.front().top;
  std::int64_t pageStart = firstTop;
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    const std::int64_t shift = pages.back().shift;
    if (blocks[i].bottom - shift > pageHeight && blocks[i].top > pageStart) {
      pages.back().to = blocks[i].top;
      pages.push_back({blocks[i].top, kEnd, blocks[i].top - firstTop});
      pageStart = blocks[i].top;
    }
  }
  return pages;
}

}  // namespace tarvenix
