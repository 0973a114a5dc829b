// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting a scale rule's drawing with a QPainter, on the screen, a printer
// or a PDF document: every line as a stroke of its width with flat ends,
// every text in a sans-serif face of its size, at coordinates kept in
// fractions of the device's pixels.

#include <QPainter>
#include <QPointF>

#include "notation/scale_rule.h"
#include "ui/scale_rule/rule_pages.h"

namespace tarvenix {

// Where the drawing goes: `scale` device pixels for a micrometre, the
// drawing's top left corner at `origin` (before the page's shift), and only
// what `page` holds.
struct RulePlacement {
  double scale = 1;
  QPointF origin;
  RulePage page;
};

// Device pixels for a micrometre at `dotsPerInch`: true size.
double TrueSizeScale(int dotsPerInch);

void PaintRuleDrawing(QPainter& painter, const notation::RuleDrawing& drawing, const RulePlacement& placement);

}  // namespace tarvenix
