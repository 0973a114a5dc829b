// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scale rule's drawing cut into pages. The drawing is a stack of bands
// (a title with the row under it, a row of marks with its labels, a check
// bar with its text); a page takes whole bands, and the next page starts
// with the band that did not fit, at the height the first band has on the
// first page.

#include <cstdint>
#include <vector>

#include "notation/scale_rule.h"

namespace tarvenix {

// The top and bottom edges of what a line or a text covers, in micrometres.
struct RuleExtent {
  std::int64_t top = 0;
  std::int64_t bottom = 0;
};

RuleExtent ExtentOf(const notation::RuleLine& line);
RuleExtent ExtentOf(const notation::RuleText& text);

// One page: the lines and texts whose tops lie from `from` to before `to`
// (drawing coordinates), drawn `shift` micrometres higher than the drawing
// puts them.
struct RulePage {
  std::int64_t from = 0;
  std::int64_t to = 0;
  std::int64_t shift = 0;

  bool holds(const RuleExtent& extent) const { return extent.top >= from && extent.top < to; }
};

// The pages of `drawing` on pages `pageHeight` micrometres high; one page at
// least. A band higher than a page gets a page of its own.
std::vector<RulePage> RulePages(const notation::RuleDrawing& drawing, std::int64_t pageHeight);

}  // namespace tarvenix
