// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scale rule read back from a PDF document and held against the drawing
// the window made for it: every line of every page found among the page's
// strokes, how far the farthest one lies from where the drawing puts it
// (from the corner of the page's paint area), and how long the check bars
// came out.

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "notation/scale_rule.h"

namespace tarvenix::testing {

struct RuleOnPaper {
  std::size_t pages = 0;          // pages the document has
  std::size_t expectedPages = 0;  // pages the drawing takes
  std::size_t lines = 0;          // lines of the drawing
  std::size_t found = 0;          // of them, found on their page
  std::size_t marks = 0;          // marks found (major, half and minor)
  double largestMarkError = 0;    // mm: a mark's ends from where they belong
  double largestLineError = 0;    // mm: the same for every line
  double largestWidthError = 0;   // mm: a stroke's width from the line's
  std::vector<double> checkBars;  // mm: each check bar's length as printed
  QStringList problems;           // lines not found, with where they belong (the first few)
  QString worst;                  // the line found farthest from its place, and where it was found
};

// Reads `path` (pdftocairo and pdftotext needed); nothing when it cannot be
// read. `layout` is the page the document was made for.
std::optional<RuleOnPaper> MeasureRuleOnPaper(const QString& path, const notation::RuleLayout& rule,
                                              const QPageLayout& layout);

}  // namespace tarvenix::testing
