// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output/print_results.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextLayout>

#include "core/error.h"
#include "core/mul_div_round.h"
#include "lang/current_language.h"
#include "lang/printer_texts.h"
#include "ui/output/cups_queue.h"
#include "ui/output/write_signals.h"

namespace tarvenix {

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// Where the lines go on every page, in device pixels from the top-left
// corner of the paint area.
struct LineSlots {
  int left;        // every line's left edge
  int top;         // the first line's top edge on every page
  int step;        // from one line's top edge to the next one's
  int ascent;      // from a line's top edge to its baseline
  int pageHeight;  // of the paint area
};

// The margins are 96 screen pixels (one inch at 96 pixels per inch) scaled
// to the device's resolution, so one inch on any device.
LineSlots SlotsFor(const QPagedPaintDevice& device, const QFontMetrics& metrics) {
  const int dpiY = device.logicalDpiY();
  return {MulDivRound(device.logicalDpiX(), kScreenDpi, kScreenDpi), MulDivRound(dpiY, kScreenDpi, kScreenDpi),
          dpiY / 10 + metrics.height(), metrics.ascent(), device.height()};
}

// The lines of one block as the list shows them. A block the list has not
// laid out yet (one outside the visible part, or one from before a change of
// width) is laid out first.
void AppendShownLines(const QTextBlock& block, QAbstractTextDocumentLayout& layout, QStringList& lines) {
  layout.blockBoundingRect(block);
  const QTextLayout& text = *block.layout();
  const QString whole = block.text();
  for (int i = 0; i < text.lineCount(); ++i) {
    const QTextLine line = text.lineAt(i);
    lines << whole.mid(line.textStart(), line.textLength());
  }
}

int WholePoints(const QFont& font) {
  if (font.pixelSize() > 0) return MulDivRound(font.pixelSize(), kScreenDpi, kPointsPerInch);
  return qRound(font.pointSizeF());
}

// The printer found by the first lookup that found one; kept for the run
// while the system has it.
QPrinterInfo foundPrinter;

// The printer to print on, and the one it took the place of (empty unless
// the kept printer went away and the default printer was taken instead).
struct ChosenPrinter {
  QPrinterInfo info;
  QString replaced;
};

[[noreturn]] void ThrowNoPrinter(PrinterProblem problem) {
  throw Error(PrinterProblemText(CurrentLanguage, problem, foundPrinter.printerName()).toStdString());
}

ChosenPrinter ChoosePrinter() {
  if (!foundPrinter.isNull()) {
    const QPrinterInfo kept = QPrinterInfo::printerInfo(foundPrinter.printerName());
    if (!kept.isNull()) return {kept, {}};
  }
  // The kept printer (if any) is not listed: it is gone, or the server that
  // lists the printers does not answer, which leaves it chosen.
  if (!PrintServiceAnswers()) ThrowNoPrinter(PrinterProblem::kServiceDown);
  const QPrinterInfo found = QPrinterInfo::defaultPrinter();
  if (found.isNull()) ThrowNoPrinter(PrinterProblem::kNoPrinter);
  const QString replaced = foundPrinter.printerName();
  foundPrinter = found;
  return {found, replaced};
}

}  // namespace

QStringList ShownLines(const QPlainTextEdit& list) {
  const QTextDocument& document = *list.document();
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const bool emptyLast = !block.next().isValid() && block.length() <= 1;
    if (!emptyLast) AppendShownLines(block, *document.documentLayout(), lines);
  }
  return lines;
}

QFont PrinterFont(const QFont& listFont, int dpiY) {
  QFont font(listFont);
  font.setPixelSize(MulDivRound(WholePoints(listFont), kPointsPerInch, dpiY));
  return font;
}

void PrepareResultsJob(QPrinter& printer) {
  printer.setDocName(QString::fromLatin1(kPrintJobTitle));
  printer.setFullPage(false);
  const QPageLayout layout = printer.pageLayout();
  printer.setPageMargins(layout.minimumMargins(), layout.units());
}

void PrintLines(const QStringList& lines, const QFont& listFont, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) throw Error(kPrinterNotValidText);
  painter.setFont(PrinterFont(listFont, device.logicalDpiY()));
  const LineSlots geometry = SlotsFor(device, painter.fontMetrics());
  int y = geometry.top;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    painter.drawText(QPoint(geometry.left, y + geometry.ascent), lines[i]);
    y += geometry.step;
    const bool anotherLine = i + 1 < lines.size();
    if (anotherLine && geometry.top + y + geometry.step > geometry.pageHeight) {
      y = geometry.top;
      device.newPage();
    }
  }
  painter.end();
}

QByteArray ResultsPdf(const QStringList& lines, const QFont& listFont, const QPrinter& printer) {
  QBuffer document;
  document.open(QIODevice::WriteOnly);
  QPdfWriter writer(&document);
  writer.setTitle(printer.docName());
  writer.setResolution(printer.resolution());
  writer.setPageLayout(printer.pageLayout());
  PrintLines(lines, listFont, writer);
  return document.data();
}

// The whole job is made in memory before any of it goes to the printer.
PrintedJob PrintPdfJob(const std::function<QByteArray(QPrinter&)>& makeJob) {
  const ChosenPrinter chosen = ChoosePrinter();
  const QPrinterInfo& found = chosen.info;
  QPrinter printer(found, QPrinter::HighResolution);
  // A printer removed since it was found leaves the job without a printer.
  if (!printer.isValid() || printer.printerName() != found.printerName()) throw Error(kPrinterNotValidText);
  CheckQueueAcceptsJobs(found.printerName());
  const QByteArray pdf = makeJob(printer);
  {
    // A server that goes away while the job is sent is an error, not the end.
    const WriteSignalsIgnored signalsIgnored;
    SendPdfJob(found.printerName(), printer.docName(), pdf);
  }
  return {found.printerName(), QueuePaused(found.printerName()), chosen.replaced};
}

PrintedJob PrintResults(const QPlainTextEdit& results) {
  return PrintPdfJob([&results](QPrinter& printer) {
    PrepareResultsJob(printer);
    return ResultsPdf(ShownLines(results), results.font(), printer);
  });
}

void ForgetFoundPrinter() { foundPrinter = QPrinterInfo(); }

}  // namespace tarvenix
