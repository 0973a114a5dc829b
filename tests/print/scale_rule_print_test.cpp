// SPDX-License-Identifier: GPL-3.0-or-later
// Print scale rule… on a real printer: the CUPS queue with the cups-pdf
// backend that scripts/test.sh makes the default printer (see
// cups_print_test.cpp), on A4 and on Letter. The rule the queue wrote is read
// back: every line where the layout puts it from the corner of the printable
// area, the marks within 0.01 mm, the check bars 100 mm and 4 in long within
// 0.01 mm. Without such a queue the tests skip.

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinterInfo>
#include <QSet>
#include <QTest>
#include <iomanip>
#include <iostream>

#include "lang/current_language.h"
#include "lang/scale_question_texts.h"
#include "main_window_fixture.h"
#include "tests/print/cups_tools.h"
#include "tests/print/pdf_reader.h"
#include "tests/print/rule_on_paper.h"
#include "ui/output/print_results.h"
#include "ui/scale_rule/rule_output.h"
#include "ui/scale_rule/scale_rule_dialog.h"
#include "widgets/component_names.h"

namespace tarvenix::testing {
namespace {

namespace names = component_name;

constexpr double kMarkTolerance = 0.01;  // mm
constexpr int kJobWaitMs = 120000;       // a bound against a stuck queue, not a time the job must keep

class ScaleRulePrintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    queue_ = qEnvironmentVariable("TARVENIX_TEST_PRINTER");
    out_ = qEnvironmentVariable("TARVENIX_TEST_PRINTER_OUT");
    if (queue_.isEmpty() || out_.isEmpty()) GTEST_SKIP() << "no test printer; scripts/test.sh sets one up";
    if (QPrinterInfo::defaultPrinter().printerName() != queue_) GTEST_SKIP() << "the test printer is not the default";
    if (!PopplerToolsAvailable()) GTEST_SKIP() << "pdftotext and pdftocairo are needed to read the printout";
    ForgetFoundPrinter();
    pageSize_ = QPrinterInfo::printerInfo(queue_).defaultPageSize().key();
    MainWindowTest::SetUp();
  }

  void TearDown() override {
    MainWindowTest::TearDown();
    if (!pageSize_.isEmpty()) Cups("lpadmin", {"-p", queue_, "-o", "PageSize=" + pageSize_});
  }

  // Makes `size` ("A4", "Letter") the queue's page.
  bool UsePage(const QString& size) {
    if (!Cups("lpadmin", {"-p", queue_, "-o", "PageSize=" + size})) return false;
    return QPrinterInfo::printerInfo(queue_).defaultPageSize().key() == size;
  }

  // Clicks Print in the dialog, waits until the queue has finished the job,
  // and gives the PDF file the job left.
  QString PrintFrom(ScaleRuleDialog& dialog) {
    const QSet<QString> before = PdfFiles(out_);
    dialog.findChild<QPushButton*>(names::kRulePrintButton)->click();
    const QDeadlineTimer deadline(kJobWaitMs);
    QSet<QString> added;
    while (!deadline.hasExpired()) {
      added = PdfFiles(out_) - before;
      if (!added.isEmpty() && QueueIdle(queue_)) break;
      QTest::qWait(100);
    }
    if (added.size() != 1) return {};
    return QDir(out_).filePath(*added.begin());
  }

  QString queue_;
  QString out_;
  QString pageSize_;
};

TEST_F(ScaleRulePrintTest, PrintsTheRuleAtTrueSizeOnA4AndLetter) {
  for (const char* const size : {"A4", "Letter"}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(UsePage(size)) << "the queue's page cannot be set to " << size;
    Named<QLineEdit>(names::kNumeratorField)->setText("1");
    Named<QLineEdit>(names::kDenominatorField)->setText("56");
    Named<QAction>(names::kScaleRuleItem)->trigger();
    ScaleRuleDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      dialog = form->findChild<ScaleRuleDialog*>(QLatin1String(names::kScaleRuleDialog));
      return dialog != nullptr && dialog->isVisible();
    }));
    ASSERT_TRUE(dialog->rule().has_value());
    ErrorBoxCloser closer;
    const QString pdf = PrintFrom(*dialog);
    EXPECT_FALSE(closer.Seen().shown) << closer.Seen().text.toStdString();
    ASSERT_FALSE(pdf.isEmpty()) << "the queue left no PDF file";
    EXPECT_EQ(dialog->findChild<QLabel*>(names::kRuleNote)->text(),
              QString::fromUtf8(ScaleQuestionTextsOf(CurrentLanguage).scaleRule.printed).arg(queue_));

    // The page the job was made for, as Print made it.
    QPrinter printer(QPrinterInfo::printerInfo(queue_), QPrinter::HighResolution);
    PrepareRuleJob(printer, *dialog->rule());
    const QRectF page = printer.pageLayout().fullRect(QPageLayout::Point);
    const std::optional<PdfDocument> document = ReadPdf(pdf);
    ASSERT_TRUE(document.has_value());
    ASSERT_FALSE(document->pages.empty());
    EXPECT_NEAR(document->pages[0].width, page.width(), 0.1);
    EXPECT_NEAR(document->pages[0].height, page.height(), 0.1);
    const std::optional<RuleOnPaper> paper = MeasureRuleOnPaper(pdf, *dialog->rule(), printer.pageLayout());
    ASSERT_TRUE(paper.has_value()) << "cannot read " << pdf.toStdString();
    EXPECT_EQ(paper->pages, paper->expectedPages);
    EXPECT_EQ(paper->found, paper->lines) << paper->problems.join("; ").toStdString();
    EXPECT_GT(paper->marks, 0u);
    EXPECT_LE(paper->largestMarkError, kMarkTolerance);
    EXPECT_LE(paper->largestLineError, kMarkTolerance);
    ASSERT_EQ(paper->checkBars.size(), 2u);
    EXPECT_NEAR(paper->checkBars[0], 100.0, kMarkTolerance);
    EXPECT_NEAR(paper->checkBars[1], 101.6, kMarkTolerance);
    std::cout << std::fixed << std::setprecision(4) << size << " through " << queue_.toStdString() << ": "
              << paper->found << " of " << paper->lines << " lines, largest mark error " << paper->largestMarkError
              << " mm, largest line error " << paper->largestLineError << " mm, check bars " << paper->checkBars[0]
              << " mm and " << paper->checkBars[1] << " mm\n";
    dialog->close();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return form->findChild<ScaleRuleDialog*>(QLatin1String(names::kScaleRuleDialog)) == nullptr; }));
  }
}

}  // namespace
}  // namespace tarvenix::testing
