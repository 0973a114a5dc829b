// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Areas and weights…: an area, a volume or a weight written with its unit,
// taken to the model's size or to full size at the scale of the two scale
// fields (an area by the square of the ratio, a volume or a weight by its
// cube), in the value's own unit or another of its measure. The answer
// follows every key; the dialog starts empty every time.

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "lang/language.h"
#include "notation/quantity_units.h"
#include "notation/scale_text.h"

namespace tarvenix {

class MeasureDialog : public QDialog {
 public:
  MeasureDialog(QWidget* parent, LanguageIndex language, const QString& numerator, const QString& denominator);

 private:
  const notation::Measure& measure() const;
  void fillOutputUnits();
  void answer();

  LanguageIndex language_;
  std::optional<notation::ScaleRatio> scale_;
  QComboBox* measures_ = nullptr;
  QLineEdit* value_ = nullptr;
  QComboBox* output_ = nullptr;
  QRadioButton* toModel_ = nullptr;
  QRadioButton* toFull_ = nullptr;
  QLabel* answer_ = nullptr;
  QLabel* hint_ = nullptr;
};

// Opens the dialog over `parent` for the scale the two fields hold.
void OpenMeasureDialog(QWidget& parent, const QLineEdit& numerator, const QLineEdit& denominator);

}  // namespace tarvenix
