// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/print/rule_on_paper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/print/pdf_reader.h"
#include "tests/print/pdf_strokes.h"
#include "ui/scale_rule/rule_output.h"
#include "ui/scale_rule/rule_pages.h"

namespace tarvenix::testing {

namespace {

// Checks a printed rule against its drawing: for each line a page should hold, it works out the
// expected stroke and searches that page's strokes for the nearest one. Positions are compared in
// points and errors kept in millimetres. Missing lines and page counts that differ are recorded in
// the result; nullopt means only that the PDF could not be read. The counts and largest errors run
// over all pages compared.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double kMicrometresPerPoint = 25'400.0 / 72.0;
// Farther than this a stroke is another line.
constexpr double kSameLineMillimetres = 0.1;
constexpr qsizetype kProblemsShown = 5;

bool IsMark(notation::LineKind kind) {
  return kind == notation::LineKind::kMajor || kind == notation::LineKind::kHalf || kind == notation::LineKind::kMinor;
}

// The larger distance of the two ends, the stroke taken either way round, in mm.
double EndsError(const PdfStroke& expected, const PdfStroke& found) {
  // A path may be drawn from either end. Expected (0,0)-(0,10) and found (0,10)-(0,0) are 10 apart
  // as they stand but 0 when turned, so the error is 0.
  const auto distance = [](double xa, double ya, double xb, double yb) { return std::hypot(xa - xb, ya - yb); };
  const double same = std::max(distance(expected.x1, expected.y1, found.x1, found.y1),
                               distance(expected.x2, expected.y2, found.x2, found.y2));
  const double turned = std::max(distance(expected.x1, expected.y1, found.x2, found.y2),
                                 distance(expected.x2, expected.y2, found.x1, found.y1));
  return std::min(same, turned) / kPointsPerMillimetre;
}

}  // namespace

std::optional<RuleOnPaper> MeasureRuleOnPaper(const QString& path, const notation::RuleLayout& rule,
                                              const QPageLayout& layout) {
  const std::optional<PdfDocument> document = ReadPdf(path);
  if (!document) return std::nullopt;
  const notation::RuleDrawing drawing = RuleDrawingFor(rule, PaintWidth(layout));
  const std::vector<RulePage> pages = RulePages(drawing, PaintHeight(layout));
  // (In millimetres: a layout rounds its rectangles in points to whole points.)
  const QPointF corner = layout.paintRect(QPageLayout::Millimeter).topLeft() * kPointsPerMillimetre;
  RuleOnPaper result;
  result.pages = document->pages.size();
  result.expectedPages = pages.size();
  // Stops at the shorter of the two page counts. Lines of a page the PDF lacks are not even
  // counted in lines, so a caller learns of them only by comparing pages with expectedPages.
  for (std::size_t p = 0; p < pages.size() && p < result.pages; ++p) {
    const std::optional<std::vector<PdfStroke>> strokes = ReadStrokes(path, static_cast<int>(p + 1));
    if (!strokes) return std::nullopt;
    // Turns micrometres in the drawing into points on the paper, using y when down is set and x
    // otherwise. The shift moves a later page's part up: y 300000 with shift 250000 lies 50000
    // micrometres, or about 141.7 pt, below the corner.
    const auto at = [&](std::int64_t x, std::int64_t y, bool down) {
      return down ? corner.y() + static_cast<double>(y - pages[p].shift) / kMicrometresPerPoint
                  : corner.x() + static_cast<double>(x) / kMicrometresPerPoint;
    };
    for (const notation::RuleLine& line : drawing.lines) {
      // A line is counted once on each page that holds it.
      if (!pages[p].holds(ExtentOf(line))) continue;
      ++result.lines;
      const PdfStroke expected{at(line.x1, 0, false), at(0, line.y1, true), at(line.x2, 0, false), at(0, line.y2, true),
                               static_cast<double>(line.width) / kMicrometresPerPoint};
      // Stays infinite, with nearest null, when the page has no strokes at all.
      double best = std::numeric_limits<double>::infinity();
      const PdfStroke* nearest = nullptr;
      for (const PdfStroke& stroke : *strokes) {
        const double error = EndsError(expected, stroke);
        if (error < best) {
          best = error;
          nearest = &stroke;
        }
      }
      // The limit of 0.1 mm is about 0.28 pt. A line beyond it adds nothing to found or to the
      // largest errors.
      if (nearest == nullptr || best > kSameLineMillimetres) {
        // Caps the messages only; further missing lines still show as the gap between lines and
        // found.
        if (result.problems.size() >= kProblemsShown) continue;
        result.problems << QStringLiteral("page %1: no stroke from (%2, %3) to (%4, %5) pt")
                               .arg(p + 1)
                               .arg(expected.x1)
                               .arg(expected.y1)
                               .arg(expected.x2)
                               .arg(expected.y2);
        continue;
      }
      ++result.found;
      // Has to come before the maximum is updated below, or the comparison could never succeed and
      // worst would stay empty.
      if (best > result.largestLineError) {
        result.worst = QStringList{QString::number(expected.x1), QString::number(expected.y1),
                                   QString::number(expected.x2), QString::number(expected.y2)}
                           .join(u' ') +
                       " pt found at " +
                       QStringList{QString::number(nearest->x1), QString::number(nearest->y1),
                                   QString::number(nearest->x2), QString::number(nearest->y2)}
                           .join(u' ');
      }
      result.largestLineError = std::max(result.largestLineError, best);
      // Width plays no part in choosing the nearest stroke; it is only measured on the one chosen
      // by its ends.
      result.largestWidthError =
          std::max(result.largestWidthError, std::abs(nearest->width - expected.width) / kPointsPerMillimetre);
      if (IsMark(line.kind)) {
        ++result.marks;
        result.largestMarkError = std::max(result.largestMarkError, best);
      }
      if (line.kind == notation::LineKind::kCheckBar) {
        // The length is taken from the stroke found, not from the drawing, so it tells what the
        // page really shows.
        result.checkBars.push_back(std::hypot(nearest->x2 - nearest->x1, nearest->y2 - nearest->y1) /
                                   kPointsPerMillimetre);
      }
    }
  }
  return result;
}

}  // namespace tarvenix::testing
