// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the results list as CSV: the rows of every run it holds, in UTF-8
// with a byte-order mark, with "," or with ";" and a decimal comma; and the
// text file, which stops with an error rather than write a label as "?".

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTest>
#include <memory>
#include <optional>

#include "core/calculation_run.h"
#include "core/error.h"
#include "core/units.h"
#include "lang/languages.h"
#include "lang/notation_texts.h"
#include "main_window_fixture.h"
#include "ui/output/results_csv.h"
#include "ui/output/save_results.h"

namespace tarvenix::testing {
namespace {

// Checks the bytes a saved results list turns into, first without a window and then through the
// save dialog. RecordRun builds a run by hand from known unit names, a scale and the typed input;
// such runs go to ResultsCsvBytes, whose output is compared with literal text and with what the
// command-line tool prints. The text format is checked for characters its code page lacks. The
// window tests start a KindAnswerer before they trigger Save, because it has to act while the
// dialog is open, and then read the files written.
RecordedRun RecordRun(std::string_view from, std::string_view to, bool modeller, unsigned fraction,
                      std::int32_t numerator, std::int32_t denominator, std::string input) {
  RecordedRun run;
  run.reading = {*UnitByName(from), modeller, false};
  run.to = *UnitByName(to);
  run.fraction = fraction;
  run.numerator = numerator;
  run.denominator = denominator;
  // Numerator 1 and denominator 350 give "1 / 350", the text expected in the ratio column.
  run.ratioText = std::to_string(numerator) + " / " + std::to_string(denominator);
  run.header = "***** Skala " + run.ratioText + " *****";
  run.input = std::make_shared<const std::string>(std::move(input));
  return run;
}

// U+FEFF in UTF-8. Being a std::string, it lets the expected literals be joined to it with +.
const std::string kBom = "\xEF\xBB\xBF";

TEST(ResultsCsv, EveryRunsRowsUnderOneHeader) {
  // 120 m is 120000 mm, and divided by 350 gives 342.857. 5' 6" is 66 in or 1676.4 mm, which gives
  // 4.790. The line "abc" is no length and gets no row.
  const std::vector<RecordedRun> runs = {
      RecordRun("mm", "mm", true, 0, 1, 350, "Hull length: 120 m\nabc\n\xC3\x98 mast, \"main\": 5' 6\""),
      RecordRun("cm", "in", false, 0, 1, 1, "2.54\n"),
  };
  // A field holding the separator or a quote is quoted, with its inner quotes doubled. With no
  // fraction asked for in either run, the fraction column is absent.
  EXPECT_EQ(ResultsCsvBytes(runs, notation::OutputFormat::kCsv).toStdString(),
            kBom +
                "ratio,label,input,input unit,result,result unit\r\n"
                "1 / 350,Hull length,120 m,m,342.857,mm\r\n"
                "1 / 350,\"\xC3\x98 mast, \"\"main\"\"\",\"5' 6\"\"\",in,4.790,mm\r\n"
                "1 / 1,,2.54,cm,1.000,in\r\n");
}

TEST(ResultsCsv, DecimalCommaKindSeparatesBySemicolons) {
  // One run with a fraction is enough to add the column, and the other run leaves it empty. 66 ft
  // is 792 in, divided by 87 is 9.103, and 0.103 of 64 parts rounds to 7, hence 9 7/64. The label
  // is quoted for its semicolon, while 0,139 needs no quotes.
  const std::vector<RecordedRun> runs = {
      RecordRun("mm", "in", true, 0, 1, 72, "Beam; port: 254 mm\n"),
      RecordRun("ft", "in", false, 64, 1, 87, "66"),
  };
  EXPECT_EQ(ResultsCsvBytes(runs, notation::OutputFormat::kCsvDecimalComma).toStdString(),
            kBom +
                "ratio;label;input;input unit;result;result unit;fraction\r\n"
                "1 / 72;\"Beam; port\";254 mm;mm;0,139;in;\r\n"
                "1 / 87;;66;ft;9,103;in;9 7/64 in\r\n");
}

// A run a fault ended gives its rows up to the fault, as the list shows it.
TEST(ResultsCsv, RunEndedByAFaultStopsAtTheFault) {
  const std::vector<RecordedRun> runs = {RecordRun("mm", "mm", true, 0, 1, 0, "")};
  EXPECT_EQ(ResultsCsvBytes(runs, notation::OutputFormat::kCsv).toStdString(),
            kBom + "ratio,label,input,input unit,result,result unit\r\n");
  // The value 1e5000 is far beyond a double's range. The row for 5 before it stays, and the 6
  // after it gets none.
  std::vector<RecordedRun> faulty = {RecordRun("mm", "mm", false, 0, 1, 1, "5\n1e5000\n6")};
  EXPECT_EQ(ResultsCsvBytes(faulty, notation::OutputFormat::kCsv).toStdString(),
            kBom + "ratio,label,input,input unit,result,result unit\r\n1 / 1,,5,mm,5.000,mm\r\n");
}

// The window saves the tool's rows: for a labelled cutting list, byte for
// byte what tarvenix-calc --read-units --format ... --bom writes.
TEST(ResultsCsv, RowsAreTheToolsRows) {
  // Mixes what could make the two outputs differ: letters outside ASCII, separators and quotes in
  // a label, typographic primes, a half sign, a line that is no length and a bare number that
  // takes the run's own unit.
  const std::string list =
      "Rumpfl\xC3\xA4nge: 120 m\n\xC3\x98 Mast: 5' 6\"\nDeck, \"aft\"; 2: 45\xE2\x80\xB2 6\xE2\x80\xB3\n"
      "Kiel: 98.75 m\nRail: 3\xC2\xBD\"\nnot a length\n\xC5\xBBuraw: 4 yd\n12.5\n";
  struct Case {
    notation::OutputFormat format;
    const char* name;
    unsigned fraction;
  };
  for (const Case& c : {Case{notation::OutputFormat::kCsv, "csv", 0}, Case{notation::OutputFormat::kCsv, "csv", 64},
                        Case{notation::OutputFormat::kCsvDecimalComma, "csv-decimal-comma", 0},
                        Case{notation::OutputFormat::kCsvDecimalComma, "csv-decimal-comma", 16}}) {
    QProcess tool;
    // These options must match the run recorded below: cm to in, units read from the text, scale
    // 1:72.
    QStringList arguments = {"--read-units", "-f", "cm", "-t", "in", "-s", "1:72", "--format", c.name, "--bom"};
    if (c.fraction != 0) arguments << "--fraction" << QString::number(c.fraction);
    tool.start(QStringLiteral(TARVENIX_CALC), arguments);
    tool.write(list.data(), static_cast<qint64>(list.size()));
    // Gives the tool the end of its input; a tool that reads to the end would otherwise keep
    // waiting.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished());
    const std::vector<RecordedRun> runs = {RecordRun("cm", "in", true, c.fraction, 1, 72, list)};
    EXPECT_EQ(ResultsCsvBytes(runs, c.format), tool.readAllStandardOutput()) << c.name << " " << c.fraction;
  }
}

TEST(TextFileBytes, LabelTheCodePageLacksStopsTheSaveNamingTheLine) {
  const QStringList lines = {"***** Skala 1 / 1 *****",
                             QString::fromUtf8("\xC5\x81\xC3\xB3"
                                               "d\xC5\xBA: 5 m = 5000.000 mm"),
                             QString::fromUtf8("\xC3\x98 rail: 12 mm = 12.000 mm")};
  try {
    (void)TextFileBytes(lines, true, kEnglish);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), NotInCodePageText(kEnglish, 3, lines[2]));
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("CSV"));
  }
  // Polish and German letters are in the code page; a plain list keeps the
  // rule of the text file, "?" for a character it lacks.
  EXPECT_EQ(TextFileBytes(lines.mid(0, 2), true, kEnglish), ResultsFileBytes(lines.mid(0, 2)));
  EXPECT_EQ(TextFileBytes(lines, false, kEnglish), ResultsFileBytes(lines));
}

// Picks the file kind in the save dialog, types the name and saves.
class KindAnswerer : public QObject {
 public:
  KindAnswerer(int kind, QString name) : kind_(kind), name_(std::move(name)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      // The timer keeps ticking after the answer, so the flag holds each answerer to one dialog.
      if (dialog == nullptr || !dialog->isVisible() || answered_) return;
      answered_ = true;
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      for (int i = 0; types != nullptr && i < types->count(); ++i) kinds << types->itemText(i);
      // Read before the kind is changed, so it is the dialog's own preselection.
      chosenFirst = types != nullptr ? types->currentText() : QString();
      // The kind as the dialog's list picks it, then the name, then Save.
      QTimer::singleShot(0, dialog, [this, dialog, types] {
        if (types != nullptr) {
          types->setCurrentIndex(kind_);
          // setCurrentIndex does not emit activated, the signal by which Qt's file dialog learns
          // of a new filter.
          emit types->activated(kind_);
        }
        // Set after the kind, since a change of filter can rewrite the extension in this field.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name_);
        QMetaObject::invokeMethod(dialog, "accept");
      });
    });
    poll_.start(10);
  }
  QStringList kinds;
  QString chosenFirst;

 private:
  int kind_;
  QString name_;
  QTimer poll_;
  bool answered_ = false;
};

using SaveKindTest = MainWindowTest;

// A file that cannot be opened reads as empty, so a missing file fails a comparison with non-empty
// text.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SaveKindTest, DialogOffersTextThenBothCsvKindsInTheLanguagesOrder) {
  const ScratchConfigFolder config;
  QTemporaryDir folder;
  struct Case {
    const char* languageItem;
    QStringList kinds;
  };
  const Case cases[] = {
      {"English1", {"Text (*.txt)", "CSV (*.csv)", "CSV, decimal comma (*.csv)"}},
      {"Deutsch1", {"Text (*.txt)", "CSV, Dezimalkomma (*.csv)", "CSV (*.csv)"}},
      {"Polski1", {"Tekst (*.txt)", QString::fromUtf8("CSV, przecinek dziesi\xC4\x99tny (*.csv)"), "CSV (*.csv)"}},
  };
  for (const Case& c : cases) {
    ChooseMenuItem(Named<QMenu>("Jzyk1"), Named<QAction>(c.languageItem));
    // A name of its own for each language keeps the question about replacing a file from coming
    // up.
    KindAnswerer answerer(0, folder.filePath(QStringLiteral("plain_%1").arg(c.languageItem)));
    Named<QAction>("ToolButton4")->trigger();
    EXPECT_EQ(answerer.kinds, c.kinds) << c.languageItem;
    EXPECT_EQ(answerer.chosenFirst, c.kinds.value(0)) << c.languageItem;
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("plain_%1.txt").arg(c.languageItem))));
  }
}

TEST_F(SaveKindTest, CsvKindsWriteTheRunsRowsAndAddCsv) {
  const ScratchConfigFolder config;
  QTemporaryDir folder;
  Named<QAction>(kModellerNotationItem)->setChecked(true);
  // "1,5 m" has no row in either expected file: the decimal comma kind changes how numbers are
  // written, not how input is read.
  Named<QPlainTextEdit>("Memo1")->setPlainText(QString::fromUtf8("Deck \xC3\x98: 350 mm\nKeel: 1,5 m"));
  form->calculate();
  // In the English order, kind 1 is plain CSV and kind 2 the one with a decimal comma. Both save
  // the same single calculation.
  for (const auto& [kind, name, expected] :
       {std::tuple{1, "list",
                   "ratio,label,input,input unit,result,result unit\r\n1 / 1,Deck \xC3\x98,350 mm,mm,350.000,mm\r\n"},
        std::tuple{
            2, "liste",
            "ratio;label;input;input unit;result;result unit\r\n1 / 1;Deck \xC3\x98;350 mm;mm;350,000;mm\r\n"}}) {
    ErrorBoxCloser noError;
    KindAnswerer answerer(kind, folder.filePath(QString::fromLatin1(name)));
    Named<QAction>("ToolButton4")->trigger();
    EXPECT_FALSE(noError.Seen().shown) << noError.Seen().text.toStdString();
    EXPECT_EQ(ReadFile(folder.filePath(QString::fromLatin1(name) + ".csv")), QByteArray::fromStdString(kBom + expected))
        << name << " among " << QDir(folder.path()).entryList(QDir::Files).join(u' ').toStdString();
  }
  // As text the label cannot be written: the error box names the line, and
  // no file is made.
  ErrorBoxCloser closer;
  KindAnswerer answerer(0, folder.filePath("text"));
  Named<QAction>("ToolButton4")->trigger();
  EXPECT_TRUE(closer.Seen().shown);
  EXPECT_TRUE(closer.Seen().text.contains(QStringLiteral("Line 2"))) << closer.Seen().text.toStdString();
  EXPECT_FALSE(QFile::exists(folder.filePath("text.txt")));
}

}  // namespace
}  // namespace tarvenix::testing
