/*
 * Runs a calculation over many input lines in steps limited by time, so that the event loop gets
 * its turn between them. Start writes the header and does a first step at once; if lines remain,
 * zero-delay timers call Continue until next_ reaches the end. Each step converts groups of lines
 * into output_ and appends that to the results. The run's state is dropped at the end or on an
 * Error, which is then thrown on.
 */
#include "ui/stepped_calculation.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "core/error.h"
#include "ui/append_lines.h"
#include "ui/error_guard.h"

namespace tarvenix {

namespace {

// Lines converted and appended at a time.
constexpr std::size_t kGroupLines = 8192;

}  // namespace

SteppedCalculation::SteppedCalculation(QPlainTextEdit& results, QObject* parent)
    : QObject(parent), results_(results) {}

void SteppedCalculation::Start(const CalculationRun& run, std::string input) {
  if (Running()) return;
  run_.emplace(run);
  input_ = std::move(input);
  lines_ = SplitInputLineViews(input_);
  next_ = 0;
  AppendJoinedLines(results_, QString::fromStdString(run_->Header()));
  // Input finished within this first step never emits Busy or Progress.
  if (!Advance(inCommandMs_)) return;
  continuing_ = true;
  emit Busy(true);
  emit Progress(Percent());
  QTimer::singleShot(0, this, &SteppedCalculation::Continue);
}

bool SteppedCalculation::Advance(qint64 budgetMs) {
  bool ended = false;
  try {
    ended = Step(budgetMs);
  } catch (const Error&) {
    Finish();
    throw;
  }
  if (ended) Finish();
  return !ended;
}

// The lower bound of 1 keeps empty input from dividing by zero; 8,192 of 20,000 lines give 40.
int SteppedCalculation::Percent() const { return static_cast<int>(next_ * 100 / std::max<std::size_t>(lines_.size(), 1)); }

bool SteppedCalculation::Step(qint64 budgetMs) {
  QElapsedTimer clock;
  clock.start();
  // At least one group a step, however short the step.
  while (next_ < lines_.size()) {
    const std::size_t end = std::min(next_ + kGroupLines, lines_.size());
    group_.assign(lines_.begin() + static_cast<std::ptrdiff_t>(next_), lines_.begin() + static_cast<std::ptrdiff_t>(end));
    try {
      run_->AppendResults(group_, output_);
    } catch (const Error&) {
      AppendOutput();  // the lines before the fault
      throw;
    }
    AppendOutput();
    next_ = end;
    if (clock.elapsed() >= budgetMs) break;
  }
  return next_ == lines_.size();
}

// Each result line in the output ends with a line break; the list adds the
// breaks between appended pieces itself.
void SteppedCalculation::AppendOutput() {
  if (output_.empty()) return;
  AppendJoinedLines(results_, QString::fromUtf8(output_.data(), static_cast<qsizetype>(output_.size() - 1)));
  output_.clear();
}

void SteppedCalculation::Continue() {
  RunGuarded([this] {
    if (!Advance(betweenEventsMs_)) return;
    emit Progress(Percent());
    QTimer::singleShot(0, this, &SteppedCalculation::Continue);
  });
}

void SteppedCalculation::Finish() {
  run_.reset();
  lines_ = {};
  input_ = {};
  group_ = {};
  output_ = {};
  // Set only once Busy(true) is due, so Busy(false) is not sent without it.
  if (continuing_) {
    continuing_ = false;
    emit Busy(false);
  }
}

}  // namespace tarvenix
