// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A container that takes the focus only when the program gives it (the help
// panel's rule hands it to the scale group), never from a click on its
// background: such a click leaves the focus with the control that had it.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tarvenix {

class ClickFocusRefusal : public QObject {
  Q_OBJECT

 public:
  // Watches `container`, which must accept the focus when given it.
  explicit ClickFocusRefusal(QWidget& container);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& container_;
  QPointer<QWidget> lastOwner_;  // the last focus owner other than the container
};

}  // namespace tarvenix
