// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Calculate command over input lists of any length. The run converts the
// lines and appends their results to the results list in steps (see
// SteppedJob). Either way the results list ends up with exactly the lines of
// one uninterrupted run.

#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation_run.h"
#include "notation/line_conversion.h"
#include "ui/long_jobs/stepped_job.h"

namespace tarvenix {

class SteppedCalculation : public SteppedJob {
  Q_OBJECT

 public:
  SteppedCalculation(QPlainTextEdit& results, QObject* parent);

  // Appends the header of `run`, then the result of every line of `input`
  // (the input list's text). Throws Error when a fault ends the run before
  // this returns; a fault later on goes to the application's error box. The
  // lines before a fault stay. Does nothing while a run goes on.
  void start(const CalculationRun& run, std::string input);
  // The same, each line read and written by `conversion` (the modeller's
  // notation, inch fractions) instead of as a plain number; the header is
  // still that of `run`. `modeller`: the conversion reads labels and units.
  void start(const CalculationRun& run, std::string input, const notation::LineConversion& conversion, bool modeller);

  bool running() const { return run_.has_value(); }

 signals:
  // A run that ended without a fault skipped `count` non-empty lines (more
  // than none); `modellerWouldRead`: Modeller notation was off and reads at
  // least one of them.
  void linesSkipped(qsizetype count, bool modellerWouldRead);

 private:
  void begin(const CalculationRun& run, std::string input);
  // Converts and appends lines for about `budgetMs` milliseconds; true when
  // the run has ended.
  bool step(qint64 budgetMs);
  // Steps, and ends the run when it is done or a fault stops it (the fault
  // is thrown on). True while the run goes on.
  bool advance(qint64 budgetMs) override;
  int percent() const override;
  void appendOutput();
  void finish();
  // Converts the lines of `group_` into `output_`; throws on a fault with
  // the lines before it converted.
  void convertGroup();
  // Counts the skipped non-empty lines of `group_`, of which `converted`
  // were converted.
  void countSkipped(std::size_t converted);
  bool lineIsSkipped(std::string_view line) const;

  QPlainTextEdit& results_;
  std::optional<CalculationRun> run_;
  std::optional<notation::LineConversion> conversion_;
  bool modeller_ = false;
  qsizetype skipped_ = 0;
  bool modellerWouldRead_ = false;
  std::string input_;
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  std::vector<std::string_view> group_;
  std::string output_;
};

}  // namespace tarvenix
