// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scale rule on paper at true size: rows as wide as the page's paint area
// less the drawing's side margins, page after page, printed on the printer
// Print chooses or written as a PDF document. Nothing is scaled to fit: a
// micrometre of the drawing is a micrometre on the page.

#include <QByteArray>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QString>
#include <cstdint>

#include "notation/scale_rule.h"
#include "ui/output/print_results.h"

namespace tarvenix {

// The drawing's margins left and right of its rows, together.
inline constexpr std::int64_t kRuleSideMargins = 16'000;

// The rule drawn for a paint area `paintWidth` micrometres wide.
notation::RuleDrawing RuleDrawingFor(const notation::RuleLayout& rule, std::int64_t paintWidth);

// The paint area of `layout` in whole micrometres (rounded down).
std::int64_t PaintWidth(const QPageLayout& layout);
std::int64_t PaintHeight(const QPageLayout& layout);

// Paints `rule` on `device` (not yet active, painting from the page's top
// left corner) at true size, the drawing's top left corner at that of the
// paint area of `layout`, a new page where the next band does not fit.
// Throws Error when the device cannot be opened.
void PaintRulePages(const notation::RuleLayout& rule, QPagedPaintDevice& device, const QPageLayout& layout);

// The rule as a PDF document of pages laid out as `layout`, at `resolution`
// pixels per inch, titled with the rule's title: each mark on the page where
// the drawing puts it from the corner of the layout's paint area.
QByteArray RulePdf(const notation::RuleLayout& rule, const QPageLayout& layout, int resolution);

// PDF documents are written at this resolution: coordinates in fractions of its pixels.
inline constexpr int kRulePdfResolution = 1200;

// The page a saved PDF document gets: the default printer's page and its
// margins, else A4 with margins of 5 mm.
QPageLayout SavedRulePageLayout();

// Sets up a printer for a rule's job: the rule's title, the printer's own
// paper (its default page size, upright), and the page's margins set to the
// printer's own, so that the paint area is the printable area.
void PrepareRuleJob(QPrinter& printer, const notation::RuleLayout& rule);

// Prints `rule` as Print prints the results (see PrintPdfJob), on the
// printer's page with its own margins.
PrintedJob PrintRule(const notation::RuleLayout& rule);

}  // namespace tarvenix
