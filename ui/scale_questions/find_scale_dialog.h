// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find the scale…: a full-size length and the same length measured on a
// plan, each written with its unit; the dialog shows the ratio 1 : X, the
// nearest named scale with the difference in percent and the exact ratio,
// as soon as both can be read. Use writes the exact ratio, or the named
// scale's, into the two scale fields. It starts empty every time.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "lang/language.h"
#include "notation/scale_text.h"

namespace tarvenix {

class FindScaleDialog : public QDialog {
 public:
  // Object names of its parts.
  static constexpr char kName[] = "FindScaleDialog";
  static constexpr char kFull[] = "FullLength";
  static constexpr char kMeasured[] = "MeasuredLength";
  static constexpr char kRatio[] = "FoundRatio";
  static constexpr char kNearest[] = "NearestScale";
  static constexpr char kExact[] = "ExactRatio";
  static constexpr char kUseExact[] = "UseExactRatio";
  static constexpr char kUseNamed[] = "UseNamedScale";
  static constexpr char kUse[] = "UseScale";
  static constexpr char kHint[] = "LengthHint";

  FindScaleDialog(QWidget* parent, LanguageIndex language, QLineEdit& numerator, QLineEdit& denominator);

 private:
  void answer();
  void use();

  QLineEdit& numeratorField_;
  QLineEdit& denominatorField_;
  QLineEdit* full_ = nullptr;
  QLineEdit* measured_ = nullptr;
  QLineEdit* ratio_ = nullptr;
  QLineEdit* nearest_ = nullptr;
  QLineEdit* exact_ = nullptr;
  QRadioButton* useExact_ = nullptr;
  QRadioButton* useNamed_ = nullptr;
  QPushButton* use_ = nullptr;
  QLabel* hint_ = nullptr;
  QString nearestForm_;
  std::optional<notation::ScaleRatio> exactRatio_;
  std::optional<notation::ScaleRatio> namedRatio_;
};

// Opens the dialog over `parent` (window-modal); it is deleted when closed.
void OpenFindScaleDialog(QWidget& parent, QLineEdit& numerator, QLineEdit& denominator);

}  // namespace tarvenix
