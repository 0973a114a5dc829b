// SPDX-License-Identifier: GPL-3.0-or-later
// Print scale rule… on paper: the rule written as a PDF document at true
// size, read back with the poppler tools, every mark where the layout puts
// it and the check bars 100 mm and 4 in long, on A4, Letter and a page too
// short for the whole rule; Save as PDF… and Save as SVG… through the save
// dialog; Print with no printing service says so and prints nothing; and
// the drawing cut into pages keeps every line and text once, whole and on its page.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <iomanip>
#include <iostream>

#include "core/error.h"
#include "lang/current_language.h"
#include "lang/printer_texts.h"
#include "lang/scale_question_texts.h"
#include "main_window_fixture.h"
#include "notation/scale_rule.h"
#include "tests/print/pdf_reader.h"
#include "tests/print/rule_on_paper.h"
#include "ui/output/cups_queue.h"
#include "ui/scale_rule/rule_output.h"
#include "ui/scale_rule/rule_pages.h"
#include "ui/scale_rule/scale_rule_dialog.h"
#include "widgets/component_names.h"

namespace tarvenix::testing {
namespace {

namespace names = component_name;

constexpr double kMarkTolerance = 0.01;  // mm
constexpr double kCheckBarMillimetres = 100;
constexpr double kInchCheckBarMillimetres = 101.6;

notation::RuleLayout Rule(notation::ScaleRatio scale, std::string_view marks, std::int64_t micrometres) {
  notation::RuleResult result = notation::LayOutRule(scale, *notation::RuleMarkUnitByName(marks), micrometres);
  if (!result.layout) throw Error("no rule");
  return std::move(*result.layout);
}

QPageLayout Page(QPageSize::PageSizeId size, double marginMillimetres) {
  return QPageLayout(QPageSize(size), QPageLayout::Portrait,
                     QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
                     QPageLayout::Millimeter);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every line found where the drawing puts it, marks within 0.01 mm, the
// check bars (100 mm, and 4 in for imperial marks) as long within 0.01 mm.
void ExpectTrueSize(const RuleOnPaper& paper, bool imperial, const std::string& what) {
  EXPECT_EQ(paper.pages, paper.expectedPages) << what;
  EXPECT_EQ(paper.found, paper.lines) << what << ": " << paper.problems.join("; ").toStdString();
  EXPECT_GT(paper.marks, 0u) << what;
  EXPECT_LE(paper.largestMarkError, kMarkTolerance) << what;
  EXPECT_LE(paper.largestLineError, kMarkTolerance) << what << ": " << paper.worst.toStdString();
  EXPECT_LE(paper.largestWidthError, kMarkTolerance) << what;
  ASSERT_EQ(paper.checkBars.size(), imperial ? 2u : 1u) << what;
  EXPECT_NEAR(paper.checkBars[0], kCheckBarMillimetres, kMarkTolerance) << what;
  if (imperial) {
    EXPECT_NEAR(paper.checkBars[1], kInchCheckBarMillimetres, kMarkTolerance) << what;
  }
  std::cout << std::fixed << std::setprecision(4) << what << ": " << paper.pages << " page(s), " << paper.found
            << " of " << paper.lines << " lines, " << paper.marks << " marks, largest mark error "
            << paper.largestMarkError << " mm, check bar " << paper.checkBars[0] << " mm"
            << (imperial ? ", 4 in bar " + QString::number(paper.checkBars[1], 'f', 4).toStdString() : "") << "\n";
}

class ScaleRuleTest : public MainWindowTest {
 protected:
  void SetUp() override {
    if (!PopplerToolsAvailable()) GTEST_SKIP() << "pdftotext and pdftocairo are needed to read the rule back";
    MainWindowTest::SetUp();
  }

  ScaleRuleDialog* OpenDialog(const char* numerator, const char* denominator) {
    Named<QLineEdit>(names::kNumeratorField)->setText(numerator);
    Named<QLineEdit>(names::kDenominatorField)->setText(denominator);
    Named<QAction>(names::kScaleRuleItem)->trigger();
    ScaleRuleDialog* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      dialog = form->findChild<ScaleRuleDialog*>(QLatin1String(names::kScaleRuleDialog));
      return dialog != nullptr && dialog->isVisible();
    }));
    return dialog;
  }

  QTemporaryDir folder_;
};

// The modeller's 1:56 rule in feet, 300 mm long, saved as PDF for A4 and
// Letter, H0 in metres on Letter, and 2000 mm long on A5, which takes more
// than one page.
TEST_F(ScaleRuleTest, PdfPutsEveryMarkWhereTheLayoutDoes) {
  struct Case {
    const char* what;
    notation::ScaleRatio scale;
    const char* marks;
    std::int64_t length;
    QPageLayout page;
  };
  const Case cases[] = {
      {"1:56 ft on A4", {1, 56}, "ft", 300'000, Page(QPageSize::A4, 5)},
      {"1:56 ft on Letter", {1, 56}, "ft", 300'000, Page(QPageSize::Letter, 6.35)},
      {"H0 m on Letter", {1, 87}, "m", 450'000, Page(QPageSize::Letter, 4.2)},
      {"1:56 ft, 2 m on A5", {1, 56}, "ft", 2'000'000, Page(QPageSize::A5, 4.5)},
  };
  for (const Case& c : cases) {
    const notation::RuleLayout rule = Rule(c.scale, c.marks, c.length);
    const QString path = folder_.filePath(QString::fromLatin1(c.what).replace(u' ', u'_') + ".pdf");
    ASSERT_TRUE(WriteFile(path, RulePdf(rule, c.page, kRulePdfResolution)));
    const std::optional<RuleOnPaper> paper = MeasureRuleOnPaper(path, rule, c.page);
    ASSERT_TRUE(paper.has_value()) << c.what;
    ExpectTrueSize(*paper, rule.unit->imperial, c.what);
    if (c.page.pageSize().id() == QPageSize::A5) {
      EXPECT_GE(paper->pages, 2u);
    }
    const std::optional<PdfDocument> document = ReadPdf(path);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->title, QString::fromStdString(rule.title));
    ASSERT_FALSE(document->pages.empty());
    EXPECT_NEAR(document->pages[0].width, c.page.fullRect(QPageLayout::Point).width(), 0.01) << c.what;
    EXPECT_NEAR(document->pages[0].height, c.page.fullRect(QPageLayout::Point).height(), 0.01) << c.what;
    EXPECT_EQ(Texts(document->pages[0]).value(0), QString::fromStdString(rule.title)) << c.what;
  }
}

// Answers the next file dialog with `name` (Enter), from a timer, while the
// dialog runs its own event loop.
class FileDialogAnswer : public QObject {
 public:
  explicit FileDialogAnswer(QString name) : name_(std::move(name)) {
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible() || dialog == answered_) return;
      answered_ = dialog;
      filters_ = dialog->nameFilters();
      QTimer::singleShot(0, dialog, [this, dialog] {
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (field == nullptr) return QTest::keyClick(dialog, Qt::Key_Escape);
        field->setText(name_);
        QTest::keyClick(field, Qt::Key_Return);
      });
    });
    poll_.start();
  }
  const QStringList& Filters() const { return filters_; }

 private:
  QString name_;
  QTimer poll_;
  QPointer<QFileDialog> answered_;
  QStringList filters_;
};

// Save as PDF… offers PDF first and adds ".pdf" to a name without one; Save
// as SVG… offers SVG first; both write the drawing the preview shows, and
// the dialog says where.
TEST_F(ScaleRuleTest, SaveAsPdfAndSvgWriteTheRuleThroughTheSaveDialog) {
  const ScratchConfigFolder config;
  const ScaleRuleTexts& t = ScaleQuestionTextsOf(CurrentLanguage).scaleRule;
  ScaleRuleDialog* dialog = OpenDialog("1", "56");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->rule().has_value());
  const QString pdf = folder_.filePath("rule.pdf");
  {
    FileDialogAnswer answer(folder_.filePath("rule"));
    dialog->findChild<QPushButton*>(names::kRulePdfButton)->click();
    ASSERT_FALSE(answer.Filters().isEmpty());
    EXPECT_TRUE(answer.Filters().first().endsWith("(*.pdf)")) << answer.Filters().first().toStdString();
  }
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(dialog->findChild<QLabel*>(names::kRuleNote)->text(), QString::fromUtf8(t.saved).arg(pdf));
  const std::optional<RuleOnPaper> paper = MeasureRuleOnPaper(pdf, *dialog->rule(), dialog->savedPage());
  ASSERT_TRUE(paper.has_value());
  ExpectTrueSize(*paper, true, "Save as PDF…, 1:56 ft");

  const QString svg = folder_.filePath("rule.svg");
  {
    FileDialogAnswer answer(folder_.filePath("rule"));
    dialog->findChild<QPushButton*>(names::kRuleSvgButton)->click();
    ASSERT_FALSE(answer.Filters().isEmpty());
    EXPECT_TRUE(answer.Filters().first().endsWith("(*.svg)")) << answer.Filters().first().toStdString();
  }
  QFile written(svg);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(),
            notation::RuleSvg(RuleDrawingFor(*dialog->rule(), PaintWidth(dialog->savedPage()))));
  EXPECT_EQ(dialog->findChild<QLabel*>(names::kRuleNote)->text(), QString::fromUtf8(t.saved).arg(svg));
}

// With no printing service, Print ends in the error box that says so in the
// window's language, and the dialog stays open with its rule.
TEST_F(ScaleRuleTest, PrintWithoutAPrintingServiceSaysSo) {
  if (PrintServiceAnswers()) GTEST_SKIP() << "a printing service answers here; ctest runs this without one";
  form->selectLanguage(kPolish);
  ScaleRuleDialog* dialog = OpenDialog("1", "87");
  ASSERT_NE(dialog, nullptr);
  ErrorBoxCloser closer;
  dialog->findChild<QPushButton*>(names::kRulePrintButton)->click();
  ASSERT_TRUE(closer.Seen().shown);
  EXPECT_EQ(closer.Seen().text.toStdString(),
            ErrorBoxText(PrinterProblemText(kPolish, PrinterProblem::kServiceDown, {}).toStdString()));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel*>(names::kRuleNote)->text(), "");
}

// Pages of every height from two rows' to the whole drawing's: every line and
// text on exactly one page, each page's lines and texts within its height, and a
// rule's title on the page of its first row.
TEST(RulePagesTest, EveryLineAndTextOnOnePageWithinItsHeight) {
  const std::array<notation::RuleLayout, 1> rules = {Rule({1, 56}, "ft", 2'000'000)};
  const notation::RuleDrawing drawing = notation::DrawRules(rules, 150'000);
  for (std::int64_t height = 40'000; height <= drawing.height; height += 7'000) {
    const std::vector<RulePage> pages = RulePages(drawing, height);
    ASSERT_FALSE(pages.empty());
    std::int64_t firstTop = drawing.height;
    for (const auto& line : drawing.lines) firstTop = std::min(firstTop, ExtentOf(line).top);
    for (const auto& text : drawing.texts) firstTop = std::min(firstTop, ExtentOf(text).top);
    const auto check = [&](const RuleExtent& extent) {
      int holding = 0;
      for (const RulePage& page : pages) {
        if (!page.holds(extent)) continue;
        ++holding;
        EXPECT_LE(extent.bottom - page.shift, height) << "height " << height;
        EXPECT_GE(extent.top - page.shift, firstTop) << "height " << height;
      }
      EXPECT_EQ(holding, 1) << "height " << height;
    };
    for (const auto& line : drawing.lines) check(ExtentOf(line));
    for (const auto& text : drawing.texts) check(ExtentOf(text));
    const notation::RuleText& title = drawing.texts.front();
    const auto edge = std::find_if(drawing.lines.begin(), drawing.lines.end(),
                                   [](const notation::RuleLine& l) { return l.kind == notation::LineKind::kEdge; });
    ASSERT_NE(edge, drawing.lines.end());
    for (const RulePage& page : pages) EXPECT_EQ(page.holds(ExtentOf(title)), page.holds(ExtentOf(*edge)));
  }
  EXPECT_EQ(RulePages(drawing, drawing.height).size(), 1u);
  EXPECT_GT(RulePages(drawing, 60'000).size(), 3u);
}

}  // namespace
}  // namespace tarvenix::testing
