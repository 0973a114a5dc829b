// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_rule/rule_painting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>

namespace tarvenix {

namespace {

constexpr double kMicrometresPerInch = 25'400;
constexpr double kPointsPerInch = 72;

struct Mapping {
  const RulePlacement& placement;

  // The shift is taken off in whole micrometres before scaling. With a shift of 200,000 a mark at
  // y 210,000 lands 10,000 below the origin, about 472.4 pixels at 1200 dots per inch.
  QPointF operator()(std::int64_t x, std::int64_t y) const {
    const double s = placement.scale;
    return placement.origin + QPointF(static_cast<double>(x) * s, static_cast<double>(y - placement.page.shift) * s);
  }
  double length(std::int64_t micrometres) const { return static_cast<double>(micrometres) * placement.scale; }
};

QFont RuleFont(double pixels, const QPaintDevice& device) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  // setPixelSize takes whole pixels only, so the size goes through points, which may be fractions:
  // 120 pixels at 1200 dots per inch are 7.2 points.
  font.setPointSizeF(pixels * kPointsPerInch / device.logicalDpiY());
  return font;
}

void PaintText(QPainter& painter, const notation::RuleText& text, const Mapping& map) {
  const QFont font = RuleFont(map.length(text.size), *painter.device());
  painter.setFont(font);
  const QString shown = QString::fromStdString(text.text);
  QPointF at = map(text.x, text.y);
  if (text.centred) at.rx() -= QFontMetricsF(font, painter.device()).horizontalAdvance(shown) / 2;
  painter.drawText(at, shown);
}

}  // namespace

double TrueSizeScale(int dotsPerInch) { return dotsPerInch / kMicrometresPerInch; }

void PaintRuleDrawing(QPainter& painter, const notation::RuleDrawing& drawing, const RulePlacement& placement) {
  const Mapping map{placement};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const notation::RuleLine& line : drawing.lines) {
    if (!placement.page.holds(ExtentOf(line))) continue;
    // Flat caps end the stroke exactly at its coordinates; square ones would lengthen each mark by
    // half its width at both ends.
    QPen pen(Qt::black, map.length(line.width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawLine(QLineF(map(line.x1, line.y1), map(line.x2, line.y2)));
  }
  // Text takes its colour from the pen, and a page without lines would still have the caller's pen
  // here.
  painter.setPen(Qt::black);
  for (const notation::RuleText& text : drawing.texts) {
    if (placement.page.holds(ExtentOf(text))) PaintText(painter, text, map);
  }
  painter.restore();
}

}  // namespace tarvenix
