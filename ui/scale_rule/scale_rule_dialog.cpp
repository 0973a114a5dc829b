// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_rule/scale_rule_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "core/error.h"
#include "core/extended.h"
#include "lang/current_language.h"
#include "lang/languages.h"
#include "lang/printer_texts.h"
#include "lang/scale_question_texts.h"
#include "ui/output/save_results.h"
#include "ui/scale_questions/question_form.h"
#include "ui/scale_rule/rule_output.h"
#include "ui/window/error_guard.h"
#include "widgets/component_names.h"
#include "widgets/new_component.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "1 / 87": the scale fields' numbers as ReadScale takes them back.
QString ScaleText(const QString& numerator, const QString& denominator) {
  // Fields that give no ratio leave the text empty.
  const auto ratio = ScaleFieldsRatio(numerator, denominator);
  return ratio ? QStringLiteral("%1 / %2").arg(ratio->numerator).arg(ratio->denominator) : QString();
}

// The length on paper in whole micrometres; nothing for a text that is no
// length above zero.
std::optional<std::int64_t> Micrometres(const QString& text) {
  // Lives until the return, so the whole reading runs within it. An Error from the reading passes
  // through to layOut, which catches it.
  FpuScope scope;
  return notation::ReadRuleLength(text.toStdString());
}

// Whole millimetres only, the rest is dropped: 12,500 gives "12".
QString MillimetresText(std::int64_t micrometres) { return QString::number(micrometres / 1000); }

QByteArray PdfBytes(const notation::RuleLayout& rule, const QPageLayout& page) {
  return RulePdf(rule, page, kRulePdfResolution);
}

// Only the page's paint width counts here: the rows are as wide as in the PDF document, but the
// drawing is not cut into pages.
QByteArray SvgBytes(const notation::RuleLayout& rule, const QPageLayout& page) {
  return QByteArray::fromStdString(notation::RuleSvg(RuleDrawingFor(rule, PaintWidth(page))));
}

}  // namespace

// A kind of file the rule is saved as: the save dialog's entry and the bytes.
struct ScaleRuleDialog::SavedKind {
  // A pointer to member, not a text, so that one constant serves every language: save() reads the
  // description from the texts of the dialog's language.
  std::string_view ScaleRuleTexts::*description;
  const char* pattern;
  QByteArray (*bytes)(const notation::RuleLayout& rule, const QPageLayout& page);
};

namespace {

constexpr ScaleRuleDialog::SavedKind kPdfKind{&ScaleRuleTexts::pdfKind, "*.pdf", PdfBytes};
constexpr ScaleRuleDialog::SavedKind kSvgKind{&ScaleRuleTexts::svgKind, "*.svg", SvgBytes};

QPushButton* AddButton(QDialogButtonBox& buttons, const char* name, std::string_view caption) {
  auto* button = NewComponent<QPushButton>(buttons.parentWidget(), name);
  button->setText(Text(caption));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
  // then start a print or a save.
  button->setAutoDefault(false);
  buttons.addButton(button, QDialogButtonBox::ActionRole);
  return button;
}

}  // namespace

// The saved page is asked for once, here, so the preview and every document saved from this dialog
// share one page layout even if the default printer changes while it is open. The fields are
// filled before their signals are connected, and layOut runs once at the end, when all the widgets
// it touches exist.
ScaleRuleDialog::ScaleRuleDialog(QWidget* parent, LanguageIndex language, const QString& numerator,
                                 const QString& denominator)
    : QDialog(parent), language_(language), savedPage_(SavedRulePageLayout()) {
  const ScaleRuleTexts& t = ScaleQuestionTextsOf(language).scaleRule;
  setObjectName(QLatin1String(component_name::kScaleRuleDialog));
  setWindowTitle(Text(t.title));
  setFont(ClassicSansFont(kWindowFontPixels));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  scale_ = AddField(*form, component_name::kRuleScaleField, t.scale, t.scaleHint);
  scale_->setText(ScaleText(numerator, denominator));
  marks_ = NewComponent<QComboBox>(this, component_name::kRuleMarksList);
  for (const notation::RuleMarkUnit& unit : notation::kRuleMarkUnits) marks_->addItem(Text(unit.abbreviation));
  marks_->setCurrentText(Text(notation::kDefaultRuleMarks));
  marks_->setAccessibleName(AccessibleLabel(t.marks));
  auto* marksCaption = new QLabel(Text(t.marks), this);
  marksCaption->setBuddy(marks_);
  form->addRow(marksCaption, marks_);
  length_ = AddField(*form, component_name::kRuleLengthField, t.length, t.lengthHint);
  length_->setText(Text(notation::kDefaultRuleLength));
  // What is wrong, right under the fields; then the preview and what became of the rule.
  problem_ = NewComponent<QLabel>(this, component_name::kRuleProblem);
  problem_->setWordWrap(true);
  layout->addWidget(problem_);
  preview_ = NewComponent<RulePreview>(this, component_name::kRulePreview);
  preview_->setAccessibleName(Text(t.title));
  layout->addWidget(preview_, 1);
  note_ = NewComponent<QLabel>(this, component_name::kRuleNote);
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  note_->hide();
  layout->addWidget(note_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  print_ = AddButton(*buttons, component_name::kRulePrintButton, t.print);
  savePdf_ = AddButton(*buttons, component_name::kRulePdfButton, t.savePdf);
  saveSvg_ = AddButton(*buttons, component_name::kRuleSvgButton, t.saveSvg);
  layout->addWidget(buttons);
  saveDialog_ = NewComponent<TSaveDialog>(this, component_name::kRuleSaveDialog);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Printing and saving can throw Error, for example when a painter cannot begin on its device, so
  // these slots run inside RunGuarded.
  connect(print_, &QPushButton::clicked, this, [this] { RunGuarded([this] { print(); }); });
  connect(savePdf_, &QPushButton::clicked, this, [this] { RunGuarded([this] { saveAsPdf(); }); });
  connect(saveSvg_, &QPushButton::clicked, this, [this] { RunGuarded([this] { saveAsSvg(); }); });
  // Connected only now: layOut uses the note, the problem label, the preview and the buttons,
  // which are null while the fields above are being filled.
  connect(scale_, &QLineEdit::textChanged, this, [this] { layOut(); });
  connect(length_, &QLineEdit::textChanged, this, [this] { layOut(); });
  connect(marks_, &QComboBox::currentIndexChanged, this, [this] { layOut(); });
  layOut();
}

// Works the rule out anew from the three inputs and brings the message, the preview and the
// buttons in line with it. rule_ is emptied first, so an input that cannot be used never leaves
// the previous rule to be printed or saved.
void ScaleRuleDialog::layOut() {
  const ScaleRuleTexts& t = ScaleQuestionTextsOf(language_).scaleRule;
  rule_.reset();
  // A note about an earlier print or save would not belong to the rule now in the fields.
  showNote({});
  QString problem;
  const auto scale = notation::ReadScale(scale_->text().toStdString());
  const notation::RuleMarkUnit* unit = notation::RuleMarkUnitByName(marks_->currentText().toStdString());
  std::optional<std::int64_t> length;
  // An Error counts as a length that cannot be read: the hint under the fields answers it, and
  // nothing is thrown out of a slot that runs at every key.
  try {
    length = Micrometres(length_->text());
  } catch (const Error&) {
    length.reset();
  }
  // One message at a time, the scale before the length; the rule is laid out only when both can be
  // read.
  if (!scale) {
    problem = Text(t.scaleHint);
  } else if (!length) {
    problem = Text(t.lengthHint);
  } else if (unit != nullptr) {
    notation::RuleResult result = notation::LayOutRule(*scale, *unit, *length);
    if (result.problem == notation::RuleProblem::kLength) {
      problem = Text(t.lengthRange)
                    .arg(MillimetresText(notation::kShortestRuleMicrometres),
                         MillimetresText(notation::kLongestRuleMicrometres));
    } else if (result.problem == notation::RuleProblem::kTooFine) {
      problem = Text(t.tooFine).arg(QString::fromStdString(notation::RatioText(*scale)), Text(unit->abbreviation));
    }
    // The preview and the buttons below go by whether a layout is held here, not by the message.
    rule_ = std::move(result.layout);
  }
  problem_->setText(problem);
  problem_->setVisible(!problem.isEmpty());
  // Drawn for the width of the saved page. PrintRule draws the rule again for the page of the
  // printer it gets, so rows on paper can break elsewhere.
  preview_->setDrawing(rule_ ? std::optional(RuleDrawingFor(*rule_, PaintWidth(savedPage_))) : std::nullopt);
  for (QPushButton* button : {print_, savePdf_, saveSvg_}) button->setEnabled(rule_.has_value());
}

void ScaleRuleDialog::print() {
  // print() is public and can be called while the button is disabled.
  if (!rule_) return;
  const PrintedJob job = PrintRule(*rule_);
  const LanguageTexts& texts = TextsOf(language_);
  QString note = Text(texts.scaleQuestions.scaleRule.printed).arg(job.printerName);
  // The news of a replaced printer takes the place of the plain note; a paused queue is added to
  // whichever of the two stands.
  if (!job.replacedPrinter.isEmpty()) note = PrinterReplacedText(language_, job.replacedPrinter, job.printerName);
  if (job.queuePaused) note += u' ' + QString::fromUtf8(texts.pausedQueue).arg(job.printerName);
  showNote(note);
}

void ScaleRuleDialog::saveAsPdf() { save(kPdfKind, kSvgKind); }

void ScaleRuleDialog::saveAsSvg() { save(kSvgKind, kPdfKind); }

// The kind asked for is offered first; the one chosen in the dialog is written.
void ScaleRuleDialog::save(const SavedKind& first, const SavedKind& second) {
  if (!rule_) return;
  const ScaleRuleTexts& t = ScaleQuestionTextsOf(language_).scaleRule;
  // Gives "description|pattern"; the two entries joined by a further bar make four parts,
  // description and pattern in turn.
  const auto entry = [&t](const SavedKind& kind) {
    return Text(t.*kind.description) + u'|' + QLatin1String(kind.pattern);
  };
  saveDialog_->setKinds(entry(first) + u'|' + entry(second));
  // Starts from the name of the last file this dialog saved.
  saveDialog_->setInitialDir(SaveFolder(saveDialog_->savedFileName()));
  if (!saveDialog_->execute()) return;
  // The index counts in the order offered, not in a fixed one: after saveAsSvg, 0 is SVG and 1 is
  // PDF.
  const SavedKind& chosen = saveDialog_->chosenKind() == 0 ? first : second;
  WriteResultsFile(saveDialog_->fileName(), chosen.bytes(*rule_, savedPage_));
  // Comes after the write, so a write that throws leaves the remembered name and the note as they
  // were.
  saveDialog_->setSavedFileName(saveDialog_->fileName());
  showNote(Text(t.saved).arg(saveDialog_->fileName()));
}

void ScaleRuleDialog::showNote(const QString& note) {
  note_->setText(note);
  // Hidden when empty, so that it takes no room in the layout.
  note_->setVisible(!note.isEmpty());
}

void OpenScaleRuleDialog(QWidget& parent, const QLineEdit& numerator, const QLineEdit& denominator) {
  // The texts are read once: later changes in the window's two fields do not reach an open dialog.
  // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
  auto* dialog = new ScaleRuleDialog(&parent, CurrentLanguage, numerator.text(), denominator.text());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace tarvenix
