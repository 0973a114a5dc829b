// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_questions/measure_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/error.h"
#include "core/extended.h"
#include "lang/current_language.h"
#include "lang/scale_question_texts.h"
#include "notation/scale_answers.h"
#include "notation/scale_questions.h"
#include "ui/scale_questions/question_form.h"
#include "widgets/component_names.h"
#include "widgets/new_component.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

// The measures as the combo lists them: by their names in kMeasures.
struct MeasureItem {
  std::string_view measure;
  std::string_view MeasureTexts::*text;
};
constexpr auto kMeasureItems = std::to_array<MeasureItem>({
    {"area", &MeasureTexts::area},
    {"volume", &MeasureTexts::volume},
    {"weight", &MeasureTexts::weight},
});

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "mm², cm², m², in², ft²".
QString UnitList(const notation::Measure& measure) {
  QStringList units;
  for (const notation::MeasureUnit& unit : measure.units) units << Text(unit.abbreviation);
  return units.join(QStringLiteral(", "));
}

QLabel* Caption(std::string_view text, QWidget* buddy) {
  auto* caption = new QLabel(Text(text), buddy->parentWidget());
  caption->setBuddy(buddy);
  buddy->setAccessibleName(AccessibleLabel(text));
  return caption;
}

}  // namespace

MeasureDialog::MeasureDialog(QWidget* parent, LanguageIndex language, const QString& numerator,
                             const QString& denominator)
    : QDialog(parent), language_(language), scale_(ScaleFieldsRatio(numerator, denominator)) {
  const ScaleQuestionTexts& all = ScaleQuestionTextsOf(language);
  const MeasureTexts& t = all.measures;
  setObjectName(QLatin1String(component_name::kMeasuresDialog));
  setWindowTitle(Text(t.title));
  setFont(ClassicSansFont(kWindowFontPixels));
  auto* layout = new QVBoxLayout(this);
  auto* scale = NewComponent<QLabel>(this, component_name::kMeasureScale);
  scale->setText(scale_ ? Text(all.scaleSpeed.scale).arg(scale_->numerator).arg(scale_->denominator)
                        : Text(all.scaleSpeed.noScale));
  scale->setWordWrap(true);
  layout->addWidget(scale);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  measures_ = NewComponent<QComboBox>(this, component_name::kMeasureList);
  for (const MeasureItem& item : kMeasureItems) measures_->addItem(Text(t.*item.text), Text(item.measure));
  form->addRow(Caption(t.measure, measures_), measures_);
  value_ = AddField(*form, component_name::kMeasureValueField, t.value, {});
  output_ = NewComponent<QComboBox>(this, component_name::kMeasureOutputList);
  form->addRow(Caption(t.output, output_), output_);
  toModel_ = NewComponent<QRadioButton>(this, component_name::kMeasureToModel);
  toModel_->setText(Text(t.toModel));
  toModel_->setChecked(true);
  toFull_ = NewComponent<QRadioButton>(this, component_name::kMeasureToFullSize);
  toFull_->setText(Text(t.toFull));
  form->addRow(toModel_);
  form->addRow(toFull_);
  answer_ = NewComponent<QLabel>(this, component_name::kMeasureAnswer);
  answer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  answer_->setFocusPolicy(Qt::StrongFocus);
  answer_->setMinimumWidth(answer_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 24);
  form->addRow(Caption(t.answer, answer_), answer_);
  // One line, as wide as the widest hint, kept whether it shows or not, so
  // that the dialog does not change its size while the user types.
  hint_ = NewComponent<QLabel>(this, component_name::kMeasureHint);
  int widest = 0;
  for (const notation::Measure& m : notation::kMeasures) {
    widest = std::max(widest, hint_->fontMetrics().horizontalAdvance(Text(t.valueHint).arg(UnitList(m))));
  }
  hint_->setMinimumSize(widest, hint_->fontMetrics().height());
  layout->addWidget(hint_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  for (QWidget* control : std::initializer_list<QWidget*>{measures_, value_, output_, toModel_, toFull_}) {
    control->setEnabled(scale_.has_value());
  }
  fillOutputUnits();
  connect(measures_, &QComboBox::currentIndexChanged, this, [this] {
    fillOutputUnits();
    answer();
  });
  connect(value_, &QLineEdit::textChanged, this, [this] { answer(); });
  connect(output_, &QComboBox::currentIndexChanged, this, [this] { answer(); });
  connect(toModel_, &QRadioButton::toggled, this, [this] { answer(); });
  answer();
}

const notation::Measure& MeasureDialog::measure() const {
  return *notation::MeasureByName(measures_->currentData().toString().toStdString());
}

// "as given", then the measure's units by their abbreviations.
void MeasureDialog::fillOutputUnits() {
  const MeasureTexts& t = ScaleQuestionTextsOf(language_).measures;
  const QSignalBlocker quiet(output_);
  output_->clear();
  output_->addItem(Text(t.asGiven), QString());
  for (const notation::MeasureUnit& unit : measure().units) {
    output_->addItem(Text(unit.abbreviation), Text(unit.abbreviation));
  }
  value_->setPlaceholderText(UnitList(measure()));
  value_->setAccessibleDescription(Text(t.valueHint).arg(UnitList(measure())));
}

void MeasureDialog::answer() {
  const MeasureTexts& t = ScaleQuestionTextsOf(language_).measures;
  answer_->clear();
  hint_->clear();
  if (!scale_) return;
  const notation::Measure& chosen = measure();
  try {
    FpuScope scope;
    const auto value = notation::ReadMeasure(chosen, value_->text().toStdString());
    if (!value || Examine(value->value).Infinite()) {
      if (!value_->text().isEmpty()) hint_->setText(Text(t.valueHint).arg(UnitList(chosen)));
      return;
    }
    const QString wanted = output_->currentData().toString();
    const notation::MeasureUnit* unit =
        wanted.isEmpty() ? value->unit : notation::MeasureUnitByName(chosen, wanted.toStdString());
    const Extended scaled = notation::ScaledMeasure(*value, chosen, *unit, *scale_, toFull_->isChecked());
    answer_->setText(QString::fromStdString(notation::MeasureAnswer(scaled, *unit, false)));
  } catch (const Error& e) {
    hint_->setText(QString::fromStdString(ErrorBoxText(e.what())));
  }
}

void OpenMeasureDialog(QWidget& parent, const QLineEdit& numerator, const QLineEdit& denominator) {
  auto* dialog = new MeasureDialog(&parent, CurrentLanguage, numerator.text(), denominator.text());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace tarvenix
