// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's current hint: the hint of the control under the mouse
// pointer (or of its nearest enclosing control that has one), or of the
// highlighted menu item. Reports every change, for the status bar.

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <QWidget>

namespace tarvenix {

// The hint shown for a control: its own, else that of the nearest enclosing
// control with a non-empty hint. A toolbar button shows its action's hint.
QString EffectiveHint(const QWidget* control);

class HintTracker : public QObject {
  Q_OBJECT

 public:
  // Watches the pointer over all windows of the application.
  explicit HintTracker(QObject* parent = nullptr);
  ~HintTracker() override;

  // Follows the items of the menus of `bar`.
  void trackMenus(const QMenuBar& bar);

  // The pointer now rests on `control` (nullptr: on no window of ours).
  void pointerOver(const QWidget* control);
  void menuItemHighlighted(const QAction* item);
  void menuClosed();

  const QString& hint() const { return hint_; }

 signals:
  void hintChanged(const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void followPointer();
  void setHintText(const QString& hint);

  QString hint_;
};

}  // namespace tarvenix
