// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel: a frame with an optional caption drawn centred in it.

#include <QFrame>
#include <QString>

namespace tarvenix {

class CaptionPanel : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit CaptionPanel(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace tarvenix
