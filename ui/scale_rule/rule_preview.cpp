// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scale_rule/rule_preview.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "ui/scale_rule/rule_painting.h"

namespace tarvenix {

namespace {

constexpr int kPreviewWidth = 480;
constexpr int kPreviewHeight = 200;
constexpr int kInset = 4;

}  // namespace

RulePreview::RulePreview(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kPreviewWidth, kPreviewHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Passing nothing clears the preview; update() only queues the repaint, so quick changes can share
// one.
void RulePreview::setDrawing(std::optional<notation::RuleDrawing> drawing) {
  drawing_ = std::move(drawing);
  update();
}

void RulePreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // Only the background is left when there is no drawing; an empty one would also divide by zero
  // below.
  if (!drawing_ || drawing_->width <= 0 || drawing_->height <= 0) return;
  const QRectF room = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
  // The tighter direction decides. At the minimum size the room is 472 by 192, so a drawing of
  // 200,000 by 50,000 gets min(0.00236, 0.00384) and paper of 472 by 118 pixels, centred.
  const double scale = std::min(room.width() / static_cast<double>(drawing_->width),
                                room.height() / static_cast<double>(drawing_->height));
  const QSizeF paper(static_cast<double>(drawing_->width) * scale, static_cast<double>(drawing_->height) * scale);
  const QPointF corner(room.center().x() - paper.width() / 2, room.center().y() - paper.height() / 2);
  painter.fillRect(QRectF(corner, paper), Qt::white);
  painter.setPen(palette().mid().color());
  painter.drawRect(QRectF(corner, paper));
  // One page without bounds or shift, so rows that a document spreads over several pages appear
  // here in one piece.
  constexpr auto kWhole =
      RulePage{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 0};
  PaintRuleDrawing(painter, *drawing_, {scale, corner, kWhole});
}

}  // namespace tarvenix
