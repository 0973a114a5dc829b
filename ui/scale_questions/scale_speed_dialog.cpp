// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_questions/scale_speed_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "core/error.h"
#include "core/extended.h"
#include "core/format_fixed3.h"
#include "core/units.h"
#include "lang/current_language.h"
#include "lang/scale_question_texts.h"
#include "notation/scale_answers.h"
#include "notation/scale_questions.h"
#include "ui/scale_questions/question_form.h"
#include "widgets/new_component.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

bool Usable(Extended x, bool mustBePositive) {
  return (mustBePositive ? x > Extended(0) : x >= Extended(0)) && !Examine(x).Infinite();
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ScaleSpeedDialog::ScaleSpeedDialog(QWidget* parent, LanguageIndex language, const QString& numerator,
                                   const QString& denominator)
    : QDialog(parent), language_(language), scale_(ScaleFieldsRatio(numerator, denominator)) {
  const ScaleSpeedTexts& t = ScaleQuestionTextsOf(language).scaleSpeed;
  setObjectName(QLatin1String(kName));
  setWindowTitle(QString::fromUtf8(t.title));
  setFont(ClassicSansFont(kWindowFontPixels));
  auto* layout = new QVBoxLayout(this);
  auto* scale = NewComponent<QLabel>(this, kScale);
  scale->setText(scale_ ? QString::fromUtf8(t.scale).arg(scale_->numerator).arg(scale_->denominator)
                        : QString::fromUtf8(t.noScale));
  scale->setWordWrap(true);
  layout->addWidget(scale);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  distance_ = AddField(*form, kDistance, t.distance, t.distanceHint);
  time_ = AddField(*form, kTime, t.time, t.timeHint);
  fullSpeed_ = AddAnswer(*form, kFullSpeed, t.fullSpeed);
  speed_ = AddField(*form, kSpeed, t.speed, t.speedHint);
  timeNeeded_ = AddAnswer(*form, kTimeNeeded, t.timeNeeded);
  scaleKm_ = AddAnswer(*form, kScaleKm, t.scaleKm);
  hint_ = NewComponent<QLabel>(this, kHint);
  hint_->setWordWrap(true);
  layout->addWidget(hint_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  for (QLineEdit* field : {distance_, time_, speed_}) {
    field->setEnabled(scale_.has_value());
    connect(field, &QLineEdit::textChanged, this, [this] { answer(); });
  }
  answer();
}

void ScaleSpeedDialog::answer() {
  const ScaleSpeedTexts& t = ScaleQuestionTextsOf(language_).scaleSpeed;
  fullSpeed_->clear();
  timeNeeded_->clear();
  scaleKm_->clear();
  hint_->clear();
  if (!scale_) return;
  try {
    FpuScope scope;
    const notation::FullDistance kilometre{Extended(1), notation::DistanceUnitByName("km"), 0};
    const notation::FullDistance mile{Extended(1), notation::DistanceUnitByName("mi"), 0};
    scaleKm_->setText(Text("1 km = " + FormatFixed3(notation::ModelDistance(kilometre, *scale_, *UnitByName("cm"))) +
                           " cm, 1 mi = " + FormatFixed3(notation::ModelDistance(mile, *scale_, *UnitByName("in"))) +
                           " in"));
    const auto distance = notation::ReadLength(distance_->text().toStdString());
    const bool distanceRead = distance && Usable(distance->value, false);
    if (!distanceRead) {
      if (!distance_->text().isEmpty()) hint_->setText(QString::fromUtf8(t.distanceHint));
      return;
    }
    const auto time = notation::ReadTime(time_->text().toStdString());
    if (time && Usable(time->value, true)) {
      fullSpeed_->setText(Text(notation::SpeedAnswer(notation::FullSizeSpeed(*distance, *time, *scale_), false)));
    } else if (!time_->text().isEmpty()) {
      hint_->setText(QString::fromUtf8(t.timeHint));
    }
    const auto speed = notation::ReadSpeed(speed_->text().toStdString());
    if (speed && Usable(speed->value, true)) {
      timeNeeded_->setText(Text(notation::SecondsAnswer(notation::SecondsFor(*speed, *distance, *scale_), false)));
    } else if (!speed_->text().isEmpty()) {
      hint_->setText(QString::fromUtf8(t.speedHint));
    }
  } catch (const Error& e) {
    hint_->setText(Text(ErrorBoxText(e.what())));
  }
}

void OpenScaleSpeedDialog(QWidget& parent, const QLineEdit& numerator, const QLineEdit& denominator) {
  auto* dialog = new ScaleSpeedDialog(&parent, CurrentLanguage, numerator.text(), denominator.text());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace tarvenix
