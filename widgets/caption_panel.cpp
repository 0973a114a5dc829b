// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/caption_panel.h"

#include <QPainter>

namespace tarvenix {

// Draws a caption over a frame, repainting only when setCaption brings a different text.
CaptionPanel::CaptionPanel(QWidget* parent) : QFrame(parent) {}

void CaptionPanel::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void CaptionPanel::paintEvent(QPaintEvent* event) {
  // The frame is painted first, so that it cannot cover the caption.
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

}  // namespace tarvenix
