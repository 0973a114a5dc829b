// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the results list: the lines as the list shows them, their place on
// the page and the page breaks, checked on PDF files read back with the
// poppler tools; the printer errors; and the Print command without a printer.

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/error.h"
#include "lang/languages.h"
#include "lang/printer_texts.h"
#include "main_window_fixture.h"
#include "tests/print/pdf_reader.h"
#include "ui/output/cups_queue.h"
#include "ui/output/print_results.h"
#include "widgets/window_fonts.h"

namespace tarvenix::testing {
namespace {

constexpr double kPlaceTolerance = 0.1;   // points: under 2 pixels at 1200 pixels per inch
constexpr double kPitchTolerance = 0.01;  // points
constexpr double kPointsPerInch = 72.0;

const QStringList kTypicalResults = {"***** Skala 1 / 50 *****", "5000 mm = 100.000 mm", "12.5 mm = 0.250 mm"};

QFont ListFont() { return ClassicSansFont(kListFontPixels); }

// A printer writing a PDF file, at a given resolution and page layout.
struct PdfTarget {
  PdfTarget(int dpi, const QPageLayout& layout) : path(folder.filePath("job.pdf")) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(dpi);
    printer.setPageLayout(layout);
  }
  double Points(int pixels) const { return pixels * kPointsPerInch / printer.resolution(); }
  QFontMetrics Metrics() const { return QFontMetrics(PrinterFont(ListFont(), printer.resolution()), &printer); }
  // One line's slot: a tenth of an inch plus the text height, in pixels.
  int Step() const { return printer.resolution() / 10 + Metrics().height(); }

  QTemporaryDir folder;
  QString path;
  QPrinter printer{QPrinter::HighResolution};
};

QPageLayout Layout(QSizeF pagePoints, QMarginsF marginPoints) {
  return QPageLayout(QPageSize(pagePoints, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                     marginPoints, QPageLayout::Point);
}

const QSizeF kA4(595, 842);

PdfDocument PrintAndRead(const QStringList& lines, PdfTarget& target) {
  PrintLines(lines, ListFont(), target.printer);
  const std::optional<PdfDocument> document = ReadPdf(target.path);
  if (!document) ADD_FAILURE() << "cannot read " << target.path.toStdString();
  return document.value_or(PdfDocument{});
}

class PrintLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PopplerToolsAvailable()) GTEST_SKIP() << "pdftotext and pdftocairo are needed to read the printout";
  }
};

struct PlacementCase {
  int dpi;
  QMarginsF margins;  // points: where the paint area begins
};

// The first line one inch in from the paint area's left and top edges (the
// top edge of a line is its baseline less the font's ascent), each next
// line a tenth of an inch plus the text height further down.
TEST_F(PrintLinesTest, LinesStartOneInchInAndFollowAtTheLinePitch) {
  const PlacementCase cases[] = {
      {600, {0, 0, 0, 0}}, {1200, {0, 0, 0, 0}}, {300, {0, 0, 0, 0}}, {600, {18, 36, 9, 9}}, {1200, {10, 10, 10, 10}}};
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dpi << " pixels per inch, margins " << c.margins.left() << ","
                                      << c.margins.top());
    PdfTarget target(c.dpi, Layout(kA4, c.margins));
    const PdfDocument printed = PrintAndRead(kTypicalResults, target);
    ASSERT_EQ(printed.pages.size(), 1u);
    const PdfPage& page = printed.pages[0];
    EXPECT_EQ(Texts(page), kTypicalResults);
    ASSERT_EQ(page.lines.size(), 3u);
    const double ascent = target.Points(target.Metrics().ascent());
    EXPECT_NEAR(page.lines[0].baseline - ascent, c.margins.top() + kPointsPerInch, kPlaceTolerance);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
      EXPECT_NEAR(page.lines[i].left, c.margins.left() + kPointsPerInch, kPlaceTolerance) << "line " << i;
      if (i > 0) {
        EXPECT_NEAR(page.lines[i].baseline - page.lines[i - 1].baseline, target.Points(target.Step()), kPitchTolerance)
            << "line " << i;
      }
    }
  }
}

// How many lines a page takes: the first one an inch down, and every line
// whose slot plus one inch still fits the paint area's height.
int LinesPerPage(const PdfTarget& target) {
  const int inch = target.printer.resolution();
  return (target.printer.height() - 2 * inch) / target.Step();
}

QStringList NumberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("Line %1 = %2.000 mm").arg(i).arg(i * 25);
  return lines;
}

struct BreakCase {
  const char* name;
  int fullPages;   // pages the lines fill completely
  int extraLines;  // lines on one more page
};

// A page is ended only when another line follows it: a job whose last line
// fills a page has no empty page after it, and an empty list prints one
// empty page. Each page begins one inch from the top.
TEST_F(PrintLinesTest, StartsANewPageOnlyForTheNextLine) {
  const BreakCase cases[] = {{"empty list", 0, 0},           {"one line", 0, 1},       {"one full page", 1, 0},
                             {"one line over a page", 1, 1}, {"two full pages", 2, 0}, {"two pages and a bit", 2, 3}};
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A short page (3.5 inches high at 600 pixels per inch) takes a few lines.
    PdfTarget target(600, Layout({300, 252}, {0, 0, 0, 0}));
    const int perPage = LinesPerPage(target);
    ASSERT_GE(perPage, 2);
    const QStringList lines = NumberedLines(c.fullPages * perPage + c.extraLines);
    const PdfDocument printed = PrintAndRead(lines, target);

    const int pages = std::max(1, c.fullPages + (c.extraLines > 0 ? 1 : 0));
    ASSERT_EQ(printed.pages.size(), static_cast<std::size_t>(pages));
    QStringList printedLines;
    for (const PdfPage& page : printed.pages) {
      const int expected = &page == &printed.pages.back() && c.extraLines > 0 ? c.extraLines : perPage;
      EXPECT_EQ(page.lines.size(), static_cast<std::size_t>(lines.isEmpty() ? 0 : expected));
      if (!page.lines.empty()) {
        EXPECT_NEAR(page.lines[0].baseline - target.Points(target.Metrics().ascent()), kPointsPerInch, kPlaceTolerance);
      }
      printedLines << Texts(page);
    }
    EXPECT_EQ(printedLines, lines);
  }
}

// The printer font: the list's face, its size in whole points, in the
// device's pixels rounded to the nearest.
TEST(PrinterFont, TakesTheListFontInWholePointsAtTheDeviceResolution) {
  struct FontCase {
    QFont listFont;
    int dpiY;
    int pixels;
  };
  QFont twelvePoints = ListFont();
  twelvePoints.setPointSize(12);
  const FontCase cases[] = {
      {ListFont(), 600, 83}, {ListFont(), 1200, 167},  {ListFont(), 300, 42},
      {ListFont(), 96, 13},  {twelvePoints, 600, 100}, {ClassicSansFont(kListFontPixels, true), 600, 83},
  };
  for (const FontCase& c : cases) {
    const QFont font = PrinterFont(c.listFont, c.dpiY);
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.dpiY;
    EXPECT_EQ(font.family(), c.listFont.family());
    EXPECT_EQ(font.bold(), c.listFont.bold());
  }
}

// A job's title is "Wynik " and its paint area is the printable area.
TEST_F(PrintLinesTest, ResultsJobIsTitledAndUsesThePrintableArea) {
  PdfTarget target(1200, Layout(kA4, {20, 20, 20, 20}));
  PrepareResultsJob(target.printer);
  EXPECT_EQ(target.printer.docName(), "Wynik ");
  EXPECT_FALSE(target.printer.fullPage());
  const QPageLayout layout = target.printer.pageLayout();
  EXPECT_EQ(layout.margins(), layout.minimumMargins());

  const PdfDocument printed = PrintAndRead(kTypicalResults, target);
  EXPECT_EQ(printed.title, "Wynik ");
  ASSERT_EQ(printed.pages.size(), 1u);
  ASSERT_FALSE(printed.pages[0].lines.empty());
  EXPECT_NEAR(printed.pages[0].lines[0].left, layout.minimumMargins().left() + kPointsPerInch, kPlaceTolerance);
}

// A device that cannot be opened ends the job before anything is printed.
TEST(PrintLines, DeviceThatCannotBeOpenedIsNotAValidPrinter) {
  QTemporaryDir folder;
  QPrinter noFolder;
  noFolder.setOutputFormat(QPrinter::PdfFormat);
  noFolder.setOutputFileName(folder.filePath("missing/job.pdf"));
  QPrinter noFile;
  noFile.setOutputFormat(QPrinter::PdfFormat);
  for (QPrinter* printer : {&noFolder, &noFile}) {
    try {
      PrintLines(kTypicalResults, ListFont(), *printer);
      ADD_FAILURE() << "printed on " << printer->outputFileName().toStdString();
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), "Printer selected is not valid");
    }
  }
  EXPECT_FALSE(QFile::exists(folder.filePath("missing/job.pdf")));
}

// The list's screen lines, found by moving a cursor from line to line.
QStringList ScreenLinesByCursor(const QPlainTextEdit& list) {
  QTextCursor cursor(list.document());
  QStringList lines;
  do {
    cursor.movePosition(QTextCursor::StartOfLine);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    lines << cursor.selectedText();
    cursor.clearSelection();
  } while (cursor.movePosition(QTextCursor::Down));
  return lines;
}

QStringList RightTrimmed(QStringList lines) {
  for (QString& line : lines) {
    while (line.endsWith(u' ')) line.chop(1);
  }
  return lines;
}

using PrintWindowTest = MainWindowTest;

// A result line wider than the list prints as the lines the list shows, and
// the printout follows the list's width at the moment of printing.
TEST_F(PrintWindowTest, WrappedLinePrintsAsTheListShowsIt) {
  if (!PopplerToolsAvailable()) GTEST_SKIP() << "pdftotext and pdftocairo are needed to read the printout";
  const QString wide = "1234567890 mm = 25400000.000 mm and so on and so forth and further still to the right";
  Named<QPlainTextEdit>("Memo2")->setPlainText(kTypicalResults.join(u'\n') + u'\n' + wide);
  for (const int narrowing : {0, 120}) {
    SCOPED_TRACE(narrowing);
    form->resize(form->width() - narrowing, form->height());
    QCoreApplication::processEvents();
    const QStringList onScreen = ScreenLinesByCursor(*Named<QPlainTextEdit>("Memo2"));
    ASSERT_GT(onScreen.size(), 4) << "the wide line should wrap";
    EXPECT_EQ(RightTrimmed(ShownLines(*Named<QPlainTextEdit>("Memo2"))), onScreen);

    PdfTarget target(600, Layout(kA4, {0, 0, 0, 0}));
    PrintLines(ShownLines(*Named<QPlainTextEdit>("Memo2")), Named<QPlainTextEdit>("Memo2")->font(), target.printer);
    const std::optional<PdfDocument> printed = ReadPdf(target.path);
    ASSERT_TRUE(printed);
    ASSERT_EQ(printed->pages.size(), 1u);
    EXPECT_EQ(Texts(printed->pages[0]), onScreen);
  }
}

// A wrapped line far below the visible part of the list counts as the
// several lines the list would show there.
TEST_F(PrintWindowTest, WrappedLineOutOfSightCountsAsTheListWouldShowIt) {
  const QString wide = "1234567890 mm = 25400000.000 mm and so on and so forth and further still to the right";
  QStringList typed = NumberedLines(300);
  typed << wide << "last";
  Named<QPlainTextEdit>("Memo2")->setPlainText(typed.join(u'\n'));
  QCoreApplication::processEvents();
  const QStringList shown = ShownLines(*Named<QPlainTextEdit>("Memo2"));
  EXPECT_GT(shown.size(), typed.size());
  EXPECT_EQ(shown.mid(0, 300), typed.mid(0, 300));
  EXPECT_EQ(shown.back(), "last");
  EXPECT_EQ(RightTrimmed(shown), ScreenLinesByCursor(*Named<QPlainTextEdit>("Memo2")));
}

// Lines as the list counts them: the place after a final line break is no
// line, so an empty list has none.
TEST_F(PrintWindowTest, ShownLinesLeaveOutTheEmptyPlaceAfterTheLastLine) {
  struct Case {
    QString text;
    QStringList lines;
  };
  const Case cases[] = {
      {"", {}}, {"a", {"a"}}, {"a\nb", {"a", "b"}}, {"a\n", {"a"}}, {"a\n\nb\n\n", {"a", "", "b", ""}}};
  for (const Case& c : cases) {
    Named<QPlainTextEdit>("Memo2")->setPlainText(c.text);
    EXPECT_EQ(ShownLines(*Named<QPlainTextEdit>("Memo2")), c.lines) << c.text.toStdString();
  }
}

// With no default printer the command ends in the error box, which says
// what is wrong in the window's language (no printer, or, as under ctest,
// where the tests reach no CUPS server, a printing service that does not
// answer), and the list stays as it was; toolbar button and menu item alike.
TEST_F(PrintWindowTest, WithoutADefaultPrinterShowsTheErrorBox) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is set up here";
  ForgetFoundPrinter();
  const PrinterProblem problem = PrintServiceAnswers() ? PrinterProblem::kNoPrinter : PrinterProblem::kServiceDown;
  Named<QPlainTextEdit>("Memo2")->setPlainText(kTypicalResults.join(u'\n'));
  const std::function<void()> commands[] = {
      [this] { ClickToolButton(Named<QAction>("ToolButton2")); },
      [this] { ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Drukuj1")); }};
  for (const auto& command : commands) {
    ErrorBoxCloser closer;
    command();
    const ErrorBoxSeen& box = closer.Seen();
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, "Tarvenix");
    EXPECT_EQ(box.text.toStdString(), PrinterProblemText(CurrentLanguage, problem, {}).toStdString());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), kTypicalResults.join(u'\n'));
  }
}

}  // namespace
}  // namespace tarvenix::testing
