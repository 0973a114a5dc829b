// SPDX-License-Identifier: GPL-3.0-or-later
// Printers that come and go while the window runs, on a CUPS server of the
// test's own (tests/print/printer_gone_check.sh starts it and names it in
// CUPS_SERVER, its PDF queue in TARVENIX_TEST_PRINTER, the folder the queue
// writes to in TARVENIX_TEST_PRINTER_OUT and the server's process in
// TARVENIX_TEST_CUPSD_PID). The test deletes queues and stops the server, so
// it never runs on a server others use. Without such a server it skips.

#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinterInfo>
#include <QSet>
#include <QTest>
#include <optional>

#include "main_window_fixture.h"
#include "tests/print/cups_tools.h"
#include "tests/print/pdf_reader.h"
#include "ui/output/print_results.h"

namespace tarvenix::testing {
namespace {

constexpr int kJobWaitMs = 120000;  // a bound against a stuck queue, not a time the job must keep

const QString kResults = "***** Skala 1 / 1 *****\n1 in = 25.400 mm";

// What the window says in one language, "%1" the printer printed on before
// and "%2" the default printer that took its place.
struct Says {
  const char* languageItem;
  QString replaced;
  QString gone;
  QString serviceDownFor;
  QString noPrinter;
  QString serviceDown;
};

const Says kSays[] = {
    {"Deutsch1",
     QString::fromUtf8("Den Drucker „%1“ gibt es nicht mehr: Der Auftrag ging an „%2“, den jetzigen "
                       "Standarddrucker."),
     QString::fromUtf8("Den Drucker „%1“ gibt es nicht mehr, und kein anderer Drucker ist Standarddrucker. Wählen Sie "
                       "in den Druckereinstellungen des Systems einen Standarddrucker und drucken Sie dann erneut."),
     QString::fromUtf8("Der Drucker „%1“ ist nicht erreichbar: Der Druckdienst (CUPS) antwortet nicht. Starten Sie "
                       "den Druckdienst und drucken Sie dann erneut."),
     QString::fromUtf8("Es ist kein Standarddrucker eingerichtet. Richten Sie in den Druckereinstellungen des Systems "
                       "einen Drucker ein oder wählen Sie einen Standarddrucker und drucken Sie dann erneut."),
     QString::fromUtf8("Der Druckdienst (CUPS) antwortet nicht, daher ist kein Drucker zu finden. Starten Sie den "
                       "Druckdienst und drucken Sie dann erneut.")},
    {"English1", "The printer \"%1\" is no longer there: the job went to \"%2\", the default printer now.",
     "The printer \"%1\" is no longer there, and no other printer is the default. Choose a default printer in the "
     "system's printer settings, then print again.",
     "The printer \"%1\" cannot be reached: the printing service (CUPS) does not answer. Start the printing service, "
     "then print again.",
     "There is no default printer. Add a printer or choose a default printer in the system's printer settings, then "
     "print again.",
     "The printing service (CUPS) does not answer, so no printer can be found. Start the printing service, then print "
     "again."},
    {"Polski1",
     QString::fromUtf8("Drukarka „%1” już nie istnieje: zadanie trafiło do „%2”, obecnej drukarki "
                       "domyślnej."),
     QString::fromUtf8("Drukarka „%1” już nie istnieje, a żadna inna drukarka nie jest domyślna. Wybierz drukarkę "
                       "domyślną w ustawieniach drukarek systemu, a następnie wydrukuj ponownie."),
     QString::fromUtf8("Drukarka „%1” jest nieosiągalna: usługa drukowania (CUPS) nie odpowiada. Uruchom usługę "
                       "drukowania, a następnie wydrukuj ponownie."),
     QString::fromUtf8("Nie ustawiono drukarki domyślnej. Dodaj drukarkę lub wybierz drukarkę domyślną w ustawieniach "
                       "drukarek systemu, a następnie wydrukuj ponownie."),
     QString::fromUtf8("Usługa drukowania (CUPS) nie odpowiada, więc nie można znaleźć żadnej drukarki. Uruchom "
                       "usługę drukowania, a następnie wydrukuj ponownie.")},
};

class PrinterGoneTest : public MainWindowTest {
 protected:
  void SetUp() override {
    queue_ = qEnvironmentVariable("TARVENIX_TEST_PRINTER");
    out_ = qEnvironmentVariable("TARVENIX_TEST_PRINTER_OUT");
    server_ = qEnvironmentVariableIntValue("TARVENIX_TEST_CUPSD_PID");
    if (queue_.isEmpty() || out_.isEmpty() || server_ <= 0) {
      GTEST_SKIP() << "no CUPS server of this test's own; tests/print/printer_gone_check.sh starts one";
    }
    if (!PopplerToolsAvailable()) GTEST_SKIP() << "pdftotext and pdftocairo are needed to read the printout";
    ForgetFoundPrinter();
    MainWindowTest::SetUp();
    Named<QPlainTextEdit>("Memo2")->setPlainText(kResults);
  }

  // Prints with the toolbar button; the error box's text, empty when none showed.
  QString Print() {
    ErrorBoxCloser closer;
    ClickToolButton(Named<QAction>("ToolButton2"));
    return closer.Seen().shown ? closer.Seen().text : QString();
  }

  // Waits until the queue has written the one PDF file that is new since
  // `before`, and reads it.
  std::optional<PdfDocument> NewPrintout(const QSet<QString>& before) {
    const QDeadlineTimer deadline(kJobWaitMs);
    QSet<QString> added;
    while (!deadline.hasExpired()) {
      added = PdfFiles(out_) - before;
      if (!added.isEmpty() && Cups("lpstat", {"-o", queue_}).value_or("x").trimmed().isEmpty()) break;
      QTest::qWait(100);
    }
    if (added.size() != 1) return std::nullopt;
    return ReadPdf(QDir(out_).filePath(*added.begin()));
  }

  void ChooseLanguage(const char* item) { ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(item)); }

  bool StopServer() {
    if (::kill(static_cast<pid_t>(server_), SIGTERM) != 0) return false;
    return QTest::qWaitFor([] { return !Cups("lpstat", {"-r"}).value_or("").contains("is running"); }, 10000);
  }

  QString queue_;
  QString out_;
  qint64 server_ = 0;
};

// The printer the first Print found stays chosen while it is there. Once it
// is deleted, Print goes to the default printer then, and the status bar
// says so; with no printer left, and with the printing service stopped, the
// error box names the printer, says what is wrong and what to do, in the
// window's language.
TEST_F(PrinterGoneTest, ChoosesTheDefaultAgainOnceThePrinterIsGoneAndSaysWhatIsWrong) {
  // A second queue, the default when the window first prints; stopped, so
  // it holds the jobs it takes.
  const QString first = queue_ + "-first";
  ASSERT_TRUE(Cups("lpadmin", {"-p", first, "-v", "cups-pdf:/" + first, "-E"}));
  ASSERT_TRUE(Cups("cupsdisable", {first}));
  ASSERT_TRUE(Cups("lpadmin", {"-d", first}));
  ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), first);

  EXPECT_EQ(Print().toStdString(), "");
  EXPECT_EQ(JobCount(first), 1);

  // The test queue becomes the default, and the first one is deleted.
  ASSERT_TRUE(Cups("lpadmin", {"-d", queue_}));
  ASSERT_TRUE(Cups("lpadmin", {"-x", first}));
  ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), queue_);
  for (const Says& says : kSays) {
    SCOPED_TRACE(says.languageItem);
    ChooseLanguage(says.languageItem);
    // Each language's first Print goes from the deleted printer to the default one.
    ForgetFoundPrinter();
    ASSERT_TRUE(Cups("lpadmin", {"-p", first, "-v", "cups-pdf:/" + first, "-E"}));
    ASSERT_TRUE(Cups("cupsdisable", {first}));
    ASSERT_TRUE(Cups("lpadmin", {"-d", first}));
    EXPECT_EQ(Print().toStdString(), "");
    ASSERT_TRUE(Cups("lpadmin", {"-d", queue_}));
    ASSERT_TRUE(Cups("lpadmin", {"-x", first}));

    const QSet<QString> before = PdfFiles(out_);
    EXPECT_EQ(Print().toStdString(), "");
    // Read before the banner's next turn can put its own hint there.
    EXPECT_EQ(StatusText().toStdString(), says.replaced.arg(first, queue_).toStdString());
    const std::optional<PdfDocument> printed = NewPrintout(before);
    ASSERT_TRUE(printed) << "no printout on " << queue_.toStdString();
    ASSERT_EQ(printed->pages.size(), 1u);
    EXPECT_EQ(Texts(printed->pages[0]), kResults.split(u'\n'));
  }

  // The new printer stays chosen; nothing is said about it any more.
  const QSet<QString> before = PdfFiles(out_);
  EXPECT_EQ(Print().toStdString(), "");
  EXPECT_FALSE(StatusText().contains(first)) << StatusText().toStdString();
  EXPECT_TRUE(NewPrintout(before));

  // No printer left at all.
  ASSERT_TRUE(Cups("lpadmin", {"-x", queue_}));
  ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
  for (const Says& says : kSays) {
    SCOPED_TRACE(says.languageItem);
    ChooseLanguage(says.languageItem);
    EXPECT_EQ(Print().toStdString(), says.gone.arg(queue_).toStdString());
  }
  // A run that has not printed yet has no printer to name.
  ForgetFoundPrinter();
  for (const Says& says : kSays) {
    SCOPED_TRACE(says.languageItem);
    ChooseLanguage(says.languageItem);
    EXPECT_EQ(Print().toStdString(), says.noPrinter.toStdString());
  }

  // The printing service stopped: the printer chosen is out of reach, and
  // stays chosen.
  ASSERT_TRUE(Cups("lpadmin", {"-p", queue_, "-v", "cups-pdf:/" + queue_, "-E"}));
  ASSERT_TRUE(Cups("lpadmin", {"-d", queue_}));
  ASSERT_TRUE(Cups("cupsdisable", {queue_}));
  EXPECT_EQ(Print().toStdString(), "");
  ASSERT_TRUE(StopServer());
  for (const Says& says : kSays) {
    SCOPED_TRACE(says.languageItem);
    ChooseLanguage(says.languageItem);
    EXPECT_EQ(Print().toStdString(), says.serviceDownFor.arg(queue_).toStdString());
  }
  ForgetFoundPrinter();
  for (const Says& says : kSays) {
    SCOPED_TRACE(says.languageItem);
    ChooseLanguage(says.languageItem);
    EXPECT_EQ(Print().toStdString(), says.serviceDown.toStdString());
  }
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), kResults);
}

}  // namespace
}  // namespace tarvenix::testing
