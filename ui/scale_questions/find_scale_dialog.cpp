// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_questions/find_scale_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "core/error.h"
#include "core/extended.h"
#include "core/format_fixed3.h"
#include "lang/current_language.h"
#include "lang/scale_question_texts.h"
#include "notation/scale_answers.h"
#include "notation/scale_questions.h"
#include "ui/scale_questions/question_form.h"
#include "widgets/new_component.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

QString Fixed(Extended x) { return QString::fromStdString(FormatFixed3(x)); }

QString RatioText(const notation::ScaleRatio& r) {
  return QStringLiteral("%1 / %2").arg(r.numerator).arg(r.denominator);
}

}  // namespace

FindScaleDialog::FindScaleDialog(QWidget* parent, LanguageIndex language, QLineEdit& numerator, QLineEdit& denominator)
    : QDialog(parent), numeratorField_(numerator), denominatorField_(denominator) {
  const FindScaleTexts& t = ScaleQuestionTextsOf(language).findScale;
  setObjectName(QLatin1String(kName));
  setWindowTitle(QString::fromUtf8(t.title));
  setFont(ClassicSansFont(kWindowFontPixels));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  full_ = AddField(*form, kFull, t.full, t.lengthHint);
  measured_ = AddField(*form, kMeasured, t.measured, t.lengthHint);
  hint_ = NewComponent<QLabel>(this, kHint);
  hint_->setText(QString::fromUtf8(t.lengthHint));
  form->addRow(hint_);
  ratio_ = AddAnswer(*form, kRatio, t.ratio);
  nearest_ = AddAnswer(*form, kNearest, t.nearest);
  exact_ = AddAnswer(*form, kExact, t.exact);
  useExact_ = NewComponent<QRadioButton>(this, kUseExact);
  useExact_->setText(QString::fromUtf8(t.useExact));
  useExact_->setChecked(true);
  useNamed_ = NewComponent<QRadioButton>(this, kUseNamed);
  useNamed_->setText(QString::fromUtf8(t.useNamed));
  form->addRow(useExact_);
  form->addRow(useNamed_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  use_ = NewComponent<QPushButton>(this, kUse);
  use_->setText(QString::fromUtf8(t.use));
  use_->setDefault(true);
  use_->setEnabled(false);
  buttons->addButton(use_, QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(use_, &QPushButton::clicked, this, [this] { use(); });
  connect(full_, &QLineEdit::textChanged, this, [this] { answer(); });
  connect(measured_, &QLineEdit::textChanged, this, [this] { answer(); });
  nearestForm_ = QString::fromUtf8(t.nearestForm);
  answer();
}

void FindScaleDialog::answer() {
  exactRatio_.reset();
  namedRatio_.reset();
  ratio_->clear();
  nearest_->clear();
  exact_->clear();
  try {
    FpuScope scope;
    const auto full = notation::ReadLength(full_->text().toStdString());
    const auto measured = notation::ReadLength(measured_->text().toStdString());
    const bool readable = full && measured && full->value > Extended(0) && measured->value > Extended(0) &&
                          !Examine(full->value).Infinite() && !Examine(measured->value).Infinite();
    hint_->setVisible(!readable);
    if (readable) {
      const std::array<notation::LengthPair, 1> pairs = {notation::LengthPair{*full, *measured}};
      const notation::ScaleFinding f = notation::FindScale(pairs);
      ratio_->setText(QStringLiteral("1 : ") + Fixed(f.ratio));
      const QString named = f.nearest->name == f.nearest->ratio
                                ? QString::fromUtf8(f.nearest->name)
                                : QString::fromUtf8(f.nearest->name) + QStringLiteral(" (") +
                                      QString::fromUtf8(f.nearest->ratio) + QStringLiteral(")");
      nearest_->setText(nearestForm_.arg(named, Fixed(f.differencePercent)));
      namedRatio_ = notation::ScaleRatio{f.nearest->numerator, f.nearest->denominator};
      exactRatio_ = f.exact;
      exact_->setText(f.exact ? RatioText(*f.exact) : QStringLiteral("–"));
    }
  } catch (const Error& e) {
    ratio_->setText(QString::fromStdString(ErrorBoxText(e.what())));
  }
  useExact_->setEnabled(exactRatio_.has_value());
  if (!exactRatio_ && namedRatio_) useNamed_->setChecked(true);
  use_->setEnabled(namedRatio_.has_value());
}

void FindScaleDialog::use() {
  const std::optional<notation::ScaleRatio> chosen = useExact_->isChecked() && exactRatio_ ? exactRatio_ : namedRatio_;
  if (!chosen) return;
  numeratorField_.setText(QString::number(chosen->numerator));
  denominatorField_.setText(QString::number(chosen->denominator));
  accept();
}

void OpenFindScaleDialog(QWidget& parent, QLineEdit& numerator, QLineEdit& denominator) {
  auto* dialog = new FindScaleDialog(&parent, CurrentLanguage, numerator, denominator);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace tarvenix
