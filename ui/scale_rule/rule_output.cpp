// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_rule/rule_output.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <array>
#include <cmath>

#include "core/error.h"
#include "ui/output/cups_queue.h"
#include "ui/scale_rule/rule_pages.h"
#include "ui/scale_rule/rule_painting.h"

namespace tarvenix {

namespace {

constexpr double kMicrometresPerMillimetre = 1000;
constexpr qreal kSavedMarginMillimetres = 5;

std::int64_t Micrometres(double millimetres) {
  return static_cast<std::int64_t>(std::floor(millimetres * kMicrometresPerMillimetre + 1e-6));
}

// A QPrinter keeps the page it starts with (A4) wherever the printer takes
// it; the queue would then fit that page to its own paper, which a rule at
// true size cannot have. The printer's own paper, upright, with its margins.
void UsePrintersPaper(QPrinter& printer) {
  printer.setFullPage(false);
  const QPageSize paper = QPrinterInfo(printer).defaultPageSize();
  if (paper.isValid()) printer.setPageSize(paper);
  printer.setPageOrientation(QPageLayout::Portrait);
  const QPageLayout layout = printer.pageLayout();
  printer.setPageMargins(layout.minimumMargins(), layout.units());
}

}  // namespace

notation::RuleDrawing RuleDrawingFor(const notation::RuleLayout& rule, std::int64_t paintWidth) {
  const std::array<notation::RuleLayout, 1> rules = {rule};
  return notation::DrawRules(rules, std::max<std::int64_t>(paintWidth - kRuleSideMargins, 1));
}

std::int64_t PaintWidth(const QPageLayout& layout) {
  return Micrometres(layout.paintRect(QPageLayout::Millimeter).width());
}

std::int64_t PaintHeight(const QPageLayout& layout) {
  return Micrometres(layout.paintRect(QPageLayout::Millimeter).height());
}

void PaintRulePages(const notation::RuleLayout& rule, QPagedPaintDevice& device, const QPageLayout& layout) {
  const notation::RuleDrawing drawing = RuleDrawingFor(rule, PaintWidth(layout));
  const std::vector<RulePage> pages = RulePages(drawing, PaintHeight(layout));
  QPainter painter;
  if (!painter.begin(&device)) throw Error(kPrinterNotValidText);
  const double scale = TrueSizeScale(device.logicalDpiX());
  const QPointF corner = layout.paintRect(QPageLayout::Millimeter).topLeft() * kMicrometresPerMillimetre * scale;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    PaintRuleDrawing(painter, drawing, {scale, corner, pages[i]});
  }
  painter.end();
}

// The writer paints on the whole page, from its corner: the paint area's
// corner is placed in fractions of a pixel, not rounded to whole ones.
QByteArray RulePdf(const notation::RuleLayout& rule, const QPageLayout& layout, int resolution) {
  QBuffer document;
  document.open(QIODevice::WriteOnly);
  QPdfWriter writer(&document);
  writer.setTitle(QString::fromStdString(rule.title));
  writer.setCreator(QStringLiteral("Tarvenix"));
  writer.setResolution(resolution);
  QPageLayout wholePage = layout;
  wholePage.setMode(QPageLayout::FullPageMode);
  writer.setPageLayout(wholePage);
  PaintRulePages(rule, writer, layout);
  return document.data();
}

QPageLayout SavedRulePageLayout() {
  if (PrintServiceAnswers()) {
    const QPrinterInfo found = QPrinterInfo::defaultPrinter();
    if (!found.isNull()) {
      QPrinter printer(found, QPrinter::HighResolution);
      UsePrintersPaper(printer);
      return printer.pageLayout();
    }
  }
  return QPageLayout(
      QPageSize(QPageSize::A4), QPageLayout::Portrait,
      QMarginsF(kSavedMarginMillimetres, kSavedMarginMillimetres, kSavedMarginMillimetres, kSavedMarginMillimetres),
      QPageLayout::Millimeter);
}

void PrepareRuleJob(QPrinter& printer, const notation::RuleLayout& rule) {
  printer.setDocName(QString::fromStdString(rule.title));
  UsePrintersPaper(printer);
}

PrintedJob PrintRule(const notation::RuleLayout& rule) {
  return PrintPdfJob([&rule](QPrinter& printer) {
    PrepareRuleJob(printer, rule);
    return RulePdf(rule, printer.pageLayout(), printer.resolution());
  });
}

}  // namespace tarvenix
