// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scale speed…: the scale comes from the two scale fields; a distance on the
// model and the time the model took give the full-size speed in km/h and
// mph, and a full-size speed gives the time the model needs over the same
// distance. The scale kilometre and mile are shown beside them. Answers
// follow every key; the dialog starts empty every time.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "lang/language.h"
#include "notation/scale_text.h"

namespace tarvenix {

class ScaleSpeedDialog : public QDialog {
 public:
  static constexpr char kName[] = "ScaleSpeedDialog";
  static constexpr char kScale[] = "SpeedScale";
  static constexpr char kDistance[] = "ModelDistance";
  static constexpr char kTime[] = "ModelTime";
  static constexpr char kFullSpeed[] = "FullSizeSpeed";
  static constexpr char kSpeed[] = "WantedSpeed";
  static constexpr char kTimeNeeded[] = "TimeNeeded";
  static constexpr char kScaleKm[] = "ScaleKilometre";
  static constexpr char kHint[] = "SpeedHint";

  ScaleSpeedDialog(QWidget* parent, LanguageIndex language, const QString& numerator, const QString& denominator);

 private:
  void answer();

  LanguageIndex language_;
  std::optional<notation::ScaleRatio> scale_;
  QLineEdit* distance_ = nullptr;
  QLineEdit* time_ = nullptr;
  QLineEdit* fullSpeed_ = nullptr;
  QLineEdit* speed_ = nullptr;
  QLineEdit* timeNeeded_ = nullptr;
  QLineEdit* scaleKm_ = nullptr;
  QLabel* hint_ = nullptr;
};

// Opens the dialog over `parent` for the scale the two fields hold.
void OpenScaleSpeedDialog(QWidget& parent, const QLineEdit& numerator, const QLineEdit& denominator);

}  // namespace tarvenix
