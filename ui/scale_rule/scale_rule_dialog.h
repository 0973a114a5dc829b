// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print scale rule…: the scale (from the two scale fields, as a ratio the
// user may change), the full-size unit the rule is marked in and its length
// on paper; a preview of the page's drawing follows every key. Print sends
// the rule at true size to the printer Print chooses, Save as PDF… and Save
// as SVG… write it as a document through the window's safe save. While the
// scale or the length cannot be read, or the marks would lie too close
// together, the dialog says why and prints and saves nothing.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <optional>

#include "lang/language.h"
#include "notation/scale_rule.h"
#include "ui/scale_rule/rule_preview.h"
#include "widgets/save_dialog.h"

namespace tarvenix {

class ScaleRuleDialog : public QDialog {
 public:
  struct SavedKind;

  ScaleRuleDialog(QWidget* parent, LanguageIndex language, const QString& numerator, const QString& denominator);

  // The rule as the fields give it; nothing while they give none.
  const std::optional<notation::RuleLayout>& rule() const { return rule_; }
  // The page a saved PDF document gets, which the preview shows.
  const QPageLayout& savedPage() const { return savedPage_; }

  void print();
  void saveAsPdf();
  void saveAsSvg();

 private:
  void layOut();
  void save(const SavedKind& first, const SavedKind& second);
  void showNote(const QString& note);

  LanguageIndex language_;
  QPageLayout savedPage_;
  QLineEdit* scale_ = nullptr;
  QComboBox* marks_ = nullptr;
  QLineEdit* length_ = nullptr;
  RulePreview* preview_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* savePdf_ = nullptr;
  QPushButton* saveSvg_ = nullptr;
  TSaveDialog* saveDialog_ = nullptr;
  std::optional<notation::RuleLayout> rule_;
};

// Opens the dialog over `parent` for the scale the two fields hold.
void OpenScaleRuleDialog(QWidget& parent, const QLineEdit& numerator, const QLineEdit& denominator);

}  // namespace tarvenix
