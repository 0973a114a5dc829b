#pragma once
// The Calculate command over input lists of any length. The run converts the
// lines and appends their results to the results list in steps: a run that
// ends within a moment ends inside the command; a longer one goes on between
// the window's events, so that the window keeps painting and can show how
// far the run got. Either way the results list ends up with exactly the lines
// of one uninterrupted run.

#include <QObject>
#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation_run.h"

namespace tarvenix {

class SteppedCalculation : public QObject {
  Q_OBJECT

 public:
  SteppedCalculation(QPlainTextEdit& results, QObject* parent);

  // Appends the header of `run`, then the result of every line of `input`
  // (the input list's text). Throws Error when a fault ends the run before
  // this returns; a fault later on goes to the application's error box. The
  // lines before a fault stay. Does nothing while a run goes on.
  void start(const CalculationRun& run, std::string input);

  // How long a job may take inside its command before it goes on from the
  // event loop, and how long each later step takes.
  void setStepTimes(qint64 inCommandMs, qint64 betweenEventsMs) {
    inCommandMs_ = inCommandMs;
    betweenEventsMs_ = betweenEventsMs;
  }

  bool running() const { return run_.has_value(); }

 signals:
  // A run goes on after its command returned (true), or has ended (false).
  void busy(bool busy);
  // How far a run that goes on has got, 0..100.
  void progress(int percent);

 private:
  // Converts and appends lines for about `budgetMs` milliseconds; true when
  // the run has ended.
  bool step(qint64 budgetMs);
  // Steps, and ends the run when it is done or a fault stops it (the fault
  // is thrown on). True while the run goes on.
  bool advance(qint64 budgetMs);
  int percent() const;
  void appendOutput();
  void carryOn();
  void finish();

  QPlainTextEdit& results_;
  std::optional<CalculationRun> run_;
  std::string input_;
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  std::vector<std::string_view> group_;
  std::string output_;
  bool continuing_ = false;
  qint64 inCommandMs_ = 300;
  qint64 betweenEventsMs_ = 80;
};

}  // namespace tarvenix
