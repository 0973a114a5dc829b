// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview of a scale rule: the drawing a page gets, scaled to fit the
// widget, on white paper; empty while there is no rule.

#include <QWidget>
#include <optional>

#include "notation/scale_rule.h"

namespace tarvenix {

class RulePreview : public QWidget {
 public:
  explicit RulePreview(QWidget* parent);

  void setDrawing(std::optional<notation::RuleDrawing> drawing);
  const std::optional<notation::RuleDrawing>& drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<notation::RuleDrawing> drawing_;
};

}  // namespace tarvenix
