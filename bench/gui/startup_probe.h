// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring the start-up: prints how long it took until the main window was
// shown and the resident memory at that moment, then quits.

#include <QElapsedTimer>
#include <QObject>
#include <QWidget>

namespace tarvenix {

class StartupProbe : public QObject {
  Q_OBJECT

 public:
  // Starts the clock; create it first thing in main().
  StartupProbe();

  // Reports and quits once `window` has been shown.
  void watch(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void report() const;

  QElapsedTimer clock_;
};

}  // namespace tarvenix
