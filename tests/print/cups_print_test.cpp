// SPDX-License-Identifier: GPL-3.0-or-later
// The Print command on a real printer: a CUPS queue with the cups-pdf
// backend, made the default printer by scripts/test.sh, which names the queue
// in TARVENIX_TEST_PRINTER and the folder its PDF files go to in
// TARVENIX_TEST_PRINTER_OUT. Each printout is read back from the PDF file the
// queue wrote. Without such a queue the tests skip.

#include <sys/mount.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <optional>

#include "core/error.h"
#include "main_window_fixture.h"
#include "tests/print/cups_tools.h"
#include "tests/print/pdf_reader.h"
#include "ui/output/cups_queue.h"
#include "ui/output/print_results.h"

namespace tarvenix::testing {
namespace {

constexpr double kPlaceTolerance = 0.1;   // points: under 2 pixels at 1200 pixels per inch
constexpr double kPitchTolerance = 0.01;  // points
constexpr double kPointsPerInch = 72.0;
constexpr int kJobWaitMs = 120000;  // a bound against a stuck queue, not a time the job must keep

// What the default printer is like, in its own pixels and in points.
struct PrinterFacts {
  int dpi = 0;
  int step = 0;        // line pitch in pixels
  int ascent = 0;      // of the printer font, in pixels
  int pageHeight = 0;  // of the printable area, in pixels
  QMarginsF margins;   // of the printable area on the page, in points
  QSizeF page;         // in points

  double Points(int pixels) const { return pixels * kPointsPerInch / dpi; }
  // The first line an inch down, then every line whose slot plus an inch fits.
  int LinesPerPage() const { return (pageHeight - 2 * dpi) / step; }
};

PrinterFacts FactsOf(const QPrinterInfo& info, const QFont& listFont) {
  QPrinter printer(info, QPrinter::HighResolution);
  PrepareResultsJob(printer);
  PrinterFacts facts;
  facts.dpi = printer.resolution();
  const QFontMetrics metrics(PrinterFont(listFont, facts.dpi), &printer);
  facts.step = facts.dpi / 10 + metrics.height();
  facts.ascent = metrics.ascent();
  facts.pageHeight = printer.height();
  const QPageLayout layout = printer.pageLayout();
  facts.margins = layout.marginsPoints();
  facts.page = layout.fullRect(QPageLayout::Point).size();
  return facts;
}

// The queue hands the job's title on as a PostScript string, in parentheses.
QString JobTitle(const PdfDocument& printed) {
  const QString& title = printed.title;
  return title.startsWith(u'(') && title.endsWith(u')') ? title.mid(1, title.size() - 2) : title;
}

class CupsPrintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    queue_ = qEnvironmentVariable("TARVENIX_TEST_PRINTER");
    out_ = qEnvironmentVariable("TARVENIX_TEST_PRINTER_OUT");
    if (queue_.isEmpty() || out_.isEmpty()) GTEST_SKIP() << "no test printer; scripts/test.sh sets one up";
    if (QPrinterInfo::defaultPrinter().printerName() != queue_) GTEST_SKIP() << "the test printer is not the default";
    if (!PopplerToolsAvailable()) GTEST_SKIP() << "pdftotext and pdftocairo are needed to read the printout";
    // Each test is a run of its own: its first Print looks the printer up.
    ForgetFoundPrinter();
    MainWindowTest::SetUp();
    facts_ = FactsOf(QPrinterInfo::defaultPrinter(), Named<QPlainTextEdit>("Memo2")->font());
    std::cout << "test printer: " << facts_.dpi << " pixels per inch, line pitch " << facts_.step << ", ascent "
              << facts_.ascent << ", printable height " << facts_.pageHeight << ", page " << facts_.page.width()
              << " x " << facts_.page.height() << " pt, margins " << facts_.margins.left() << " "
              << facts_.margins.top() << " pt, " << facts_.LinesPerPage() << " lines per page\n";
    before_ = PdfFiles(out_);
  }

  // Runs `command`, waits until the queue has finished the job, and reads
  // the PDF file the job left.
  PdfDocument PrintWith(const std::function<void()>& command) {
    command();
    const QDeadlineTimer deadline(kJobWaitMs);
    QSet<QString> added;
    while (!deadline.hasExpired()) {
      added = PdfFiles(out_) - before_;
      if (!added.isEmpty() && QueueIdle(queue_)) break;
      QTest::qWait(100);
    }
    if (added.size() != 1) {
      ADD_FAILURE() << "expected one new PDF file in " << out_.toStdString() << ", found " << added.size();
      return {};
    }
    const QString path = QDir(out_).filePath(*added.begin());
    std::optional<PdfDocument> document = ReadPdf(path);
    if (!document) ADD_FAILURE() << "cannot read " << path.toStdString();
    return document.value_or(PdfDocument{});
  }

  void ExpectLinesInPlace(const PdfPage& page) const {
    ASSERT_FALSE(page.lines.empty());
    EXPECT_NEAR(page.lines[0].baseline - facts_.Points(facts_.ascent), facts_.margins.top() + kPointsPerInch,
                kPlaceTolerance);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
      EXPECT_NEAR(page.lines[i].left, facts_.margins.left() + kPointsPerInch, kPlaceTolerance) << "line " << i;
      if (i > 0) {
        EXPECT_NEAR(page.lines[i].baseline - page.lines[i - 1].baseline, facts_.Points(facts_.step), kPitchTolerance)
            << "line " << i;
      }
    }
  }

  void TearDown() override {
    MainWindowTest::TearDown();
    if (!queue_.isEmpty()) {
      Cups("cupsaccept", {queue_});
      Cups("cupsenable", {queue_});
    }
    if (!other_.isEmpty()) {
      Cups("lpadmin", {"-d", queue_});
      Cups("lpadmin", {"-x", other_});
    }
  }

  // A second queue, made the default printer; it is stopped, so it holds
  // the jobs it takes.
  void AddOtherDefaultQueue() {
    other_ = queue_ + "-other";
    ASSERT_TRUE(Cups("lpadmin", {"-p", other_, "-v", "cups-pdf:/" + other_}));
    ASSERT_TRUE(Cups("cupsaccept", {other_}));
    ASSERT_TRUE(Cups("cupsdisable", {other_}));
    ASSERT_TRUE(Cups("lpadmin", {"-d", other_}));
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), other_);
  }

  QString queue_;
  QString other_;
  QString out_;
  QSet<QString> before_;
  PrinterFacts facts_;
};

// The modeller's typical request, calculated and printed from the toolbar:
// one page titled "Wynik " with the three lines one inch in from the left
// and top edges of the printable area, a tenth of an inch plus the text
// height apart.
TEST_F(CupsPrintTest, PrintsTheResultsOneUnderTheOther) {
  RetypeField(Named<QLineEdit>("Edit2"), "50");
  QTest::mouseClick(Named<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
  QTest::keyClicks(Named<QPlainTextEdit>("Memo1"), "5000");
  QTest::keyClick(Named<QPlainTextEdit>("Memo1"), Qt::Key_Return);
  QTest::keyClicks(Named<QPlainTextEdit>("Memo1"), "12,5");
  ClickToolButton(Named<QAction>("ToolButton1"));
  const QString results = Named<QPlainTextEdit>("Memo2")->toPlainText();

  const PdfDocument printed = PrintWith([this] { ClickToolButton(Named<QAction>("ToolButton2")); });
  EXPECT_EQ(JobTitle(printed), "Wynik ");
  ASSERT_EQ(printed.pages.size(), 1u);
  EXPECT_NEAR(printed.pages[0].width, facts_.page.width(), kPlaceTolerance);
  EXPECT_NEAR(printed.pages[0].height, facts_.page.height(), kPlaceTolerance);
  EXPECT_EQ(Texts(printed.pages[0]),
            QStringList({"***** Skala 1 / 50 *****", "5000 mm = 100.000 mm", "12.5 mm = 0.250 mm"}));
  ExpectLinesInPlace(printed.pages[0]);
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), results);
}

// Two pages' worth of lines, printed from the menu: the last line fills the
// second page, and the job ends there.
TEST_F(CupsPrintTest, JobEndsWithThePageTheLastLineFills) {
  const int perPage = facts_.LinesPerPage();
  ASSERT_GE(perPage, 2);
  QStringList lines;
  for (int i = 1; i <= 2 * perPage; ++i) lines << QStringLiteral("%1 mm = %2.000 mm").arg(i).arg(i * 10);
  Named<QPlainTextEdit>("Memo2")->setPlainText(lines.join(u'\n'));

  const PdfDocument printed = PrintWith([this] { ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Drukuj1")); });
  ASSERT_EQ(printed.pages.size(), 2u);
  for (std::size_t page = 0; page < 2; ++page) {
    SCOPED_TRACE(::testing::Message() << "page " << page + 1);
    EXPECT_EQ(Texts(printed.pages[page]), lines.mid(static_cast<qsizetype>(page) * perPage, perPage));
    ExpectLinesInPlace(printed.pages[page]);
  }
}

// The printer the first Print found stays the printer of the run: after
// the default moved on to the test queue, Print does not go there. Once the
// first printer is removed, Print looks for the default printer again: the
// job goes to the test queue, and the status bar names both printers.
TEST_F(CupsPrintTest, KeepsThePrinterFoundFirstUntilItIsGone) {
  ASSERT_NO_FATAL_FAILURE(AddOtherDefaultQueue());
  const QString results = "***** Skala 1 / 1 *****\n1 in = 25.400 mm";
  Named<QPlainTextEdit>("Memo2")->setPlainText(results);
  const qsizetype testQueueJobs = JobCount(queue_);
  ASSERT_GE(testQueueJobs, 0);
  {
    ErrorBoxCloser closer;
    ClickToolButton(Named<QAction>("ToolButton2"));
    EXPECT_FALSE(closer.Seen().shown) << closer.Seen().text.toStdString();
  }
  EXPECT_EQ(JobCount(other_), 1);
  EXPECT_EQ(JobCount(queue_), testQueueJobs);
  ASSERT_TRUE(Cups("lpadmin", {"-d", queue_}));
  {
    ErrorBoxCloser closer;
    ClickToolButton(Named<QAction>("ToolButton2"));
    EXPECT_FALSE(closer.Seen().shown) << closer.Seen().text.toStdString();
  }
  EXPECT_EQ(JobCount(other_), 2);
  EXPECT_EQ(JobCount(queue_), testQueueJobs);
  ASSERT_TRUE(Cups("lpadmin", {"-x", other_}));
  ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), queue_);

  ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>("English1"));
  ErrorBoxCloser closer;
  QString status;
  const PdfDocument printed = PrintWith([this, &status] {
    ClickToolButton(Named<QAction>("ToolButton2"));
    // Read before the banner's next turn can put its own hint there.
    status = StatusText();
  });
  EXPECT_FALSE(closer.Seen().shown) << closer.Seen().text.toStdString();
  ASSERT_EQ(printed.pages.size(), 1u);
  EXPECT_EQ(Texts(printed.pages[0]), results.split(u'\n'));
  EXPECT_EQ(status.toStdString(), "The printer \"" + other_.toStdString() +
                                      "\" is no longer there: the job went to \"" + queue_.toStdString() +
                                      "\", the default printer now.");
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), results);
}

// An empty results list prints one empty page.
TEST_F(CupsPrintTest, EmptyListPrintsOneEmptyPage) {
  ASSERT_TRUE(Named<QPlainTextEdit>("Memo2")->toPlainText().isEmpty());
  const PdfDocument printed = PrintWith([this] { ClickToolButton(Named<QAction>("ToolButton2")); });
  ASSERT_EQ(printed.pages.size(), 1u);
  EXPECT_TRUE(printed.pages[0].lines.empty());
}

const QString kShortResults = "***** Skala 1 / 1 *****\n1 in = 25.400 mm";

// A queue that refuses jobs: Print ends in the error box, which names the
// printer and the reason the queue gives, and nothing is printed.
TEST_F(CupsPrintTest, QueueThatRefusesJobsEndsInTheErrorBox) {
  ASSERT_TRUE(Cups("cupsreject", {"-r", "Out of paper", queue_}));
  Named<QPlainTextEdit>("Memo2")->setPlainText(kShortResults);
  const qsizetype jobs = JobCount(queue_);
  ErrorBoxCloser closer;
  ClickToolButton(Named<QAction>("ToolButton2"));
  ASSERT_TRUE(closer.Seen().shown);
  EXPECT_EQ(closer.Seen().title, "Tarvenix");
  EXPECT_EQ(closer.Seen().text, "The printer \"" + queue_ + "\" is not accepting jobs: Out of paper.");
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), kShortResults);
  EXPECT_EQ(JobCount(queue_), jobs);
  EXPECT_EQ(PdfFiles(out_), before_);
}

// A job the server refuses when it is handed over is reported with the
// server's reason, even when the queue looked ready before, and nothing of
// it is printed.
TEST_F(CupsPrintTest, JobTheServerRefusesIsReported) {
  QPrinter printer(QPrinterInfo::printerInfo(queue_), QPrinter::HighResolution);
  PrepareResultsJob(printer);
  const QByteArray pdf = ResultsPdf(kShortResults.split(u'\n'), Named<QPlainTextEdit>("Memo2")->font(), printer);
  ASSERT_TRUE(Cups("cupsreject", {queue_}));
  std::string error = "(no error)";
  try {
    SendPdfJob(queue_, printer.docName(), pdf);
  } catch (const Error& refused) {
    error = refused.what();
  }
  const std::string prefix = "The printer \"" + queue_.toStdString() + "\" did not take the job: ";
  EXPECT_EQ(error.substr(0, prefix.size()), prefix);
  EXPECT_GT(error.size(), prefix.size()) << "the server's reason is missing";
  EXPECT_TRUE(QueueIdle(queue_));
  EXPECT_EQ(PdfFiles(out_), before_);
}

struct PausedCase {
  const char* languageItem;
  QString status;  // with "%1" for the queue's name
};

// A stopped queue that takes jobs holds the job: no error, the status bar
// says so in the window's language, naming the queue, and the job is
// printed once the queue goes on.
TEST_F(CupsPrintTest, StoppedQueueHoldsTheJobAndSaysSo) {
  const PausedCase cases[] = {
      {"Deutsch1", QString::fromUtf8("Der Drucker „%1“ ist angehalten: Der Auftrag wartet, bis er fortgesetzt wird.")},
      {"Polski1", QString::fromUtf8("Drukarka „%1” jest wstrzymana: zadanie czeka na jej wznowienie.")},
      {"English1", "The printer \"%1\" is paused: the job waits until the printer is resumed."},
  };
  Named<QPlainTextEdit>("Memo2")->setPlainText(kShortResults);
  for (const PausedCase& c : cases) {
    SCOPED_TRACE(c.languageItem);
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(c.languageItem));
    ASSERT_TRUE(Cups("cupsdisable", {queue_}));
    const qsizetype jobs = JobCount(queue_);
    {
      ErrorBoxCloser closer;
      ClickToolButton(Named<QAction>("ToolButton2"));
      EXPECT_FALSE(closer.Seen().shown) << closer.Seen().text.toStdString();
    }
    EXPECT_EQ(StatusText(), c.status.arg(queue_));
    EXPECT_EQ(JobCount(queue_), jobs + 1);
    EXPECT_FALSE(QueueIdle(queue_));
    const PdfDocument printed = PrintWith([this] { ASSERT_TRUE(Cups("cupsenable", {queue_})); });
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_EQ(Texts(printed.pages[0]), kShortResults.split(u'\n'));
    before_ = PdfFiles(out_);
  }
  // A queue that is not paused prints without a word.
  const PdfDocument printed = PrintWith([this] { ClickToolButton(Named<QAction>("ToolButton2")); });
  EXPECT_EQ(printed.pages.size(), 1u);
  EXPECT_FALSE(StatusText().contains(queue_)) << StatusText().toStdString();
}

// Sets an environment variable while it lives.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~EnvironmentSetting() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// A temporary folder that is full: a tmpfs of a few pages, filled up (needs
// root; Active() tells).
class FullFolder {
 public:
  FullFolder() : native_(QFile::encodeName(mountPoint_.path())) {
    active_ = mount("tmpfs", native_.constData(), "tmpfs", 0, "size=64k,mode=1777") == 0;
    if (!active_) return;
    QFile filler(mountPoint_.filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size()) {
    }
  }
  ~FullFolder() {
    if (active_) umount2(native_.constData(), MNT_DETACH);
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;
  bool Active() const { return active_; }
  QByteArray Path() const { return native_; }

 private:
  QTemporaryDir mountPoint_;
  QByteArray native_;
  bool active_ = false;
};

// With the temporary folder full, the job is still whole: no error, and
// every line of two pages on paper.
TEST_F(CupsPrintTest, FullTemporaryFolderLosesNothing) {
  const FullFolder full;
  if (!full.Active()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const int perPage = facts_.LinesPerPage();
  QStringList lines;
  for (int i = 1; i <= 2 * perPage; ++i) lines << QStringLiteral("%1 mm = %2.000 mm").arg(i).arg(i * 10);
  Named<QPlainTextEdit>("Memo2")->setPlainText(lines.join(u'\n'));
  ErrorBoxCloser closer;
  const PdfDocument printed = PrintWith([this, &full] {
    const EnvironmentSetting temporary("TMPDIR", full.Path());
    ClickToolButton(Named<QAction>("ToolButton2"));
  });
  EXPECT_FALSE(closer.Seen().shown) << closer.Seen().text.toStdString();
  ASSERT_EQ(printed.pages.size(), 2u);
  for (std::size_t page = 0; page < 2; ++page) {
    EXPECT_EQ(Texts(printed.pages[page]), lines.mid(static_cast<qsizetype>(page) * perPage, perPage));
  }
}

}  // namespace
}  // namespace tarvenix::testing
