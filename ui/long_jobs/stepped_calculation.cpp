// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_jobs/stepped_calculation.h"

#include <QElapsedTimer>
#include <algorithm>

#include "ui/long_jobs/append_lines.h"

namespace tarvenix {

namespace {

// Lines converted and appended at a time.
constexpr std::size_t kGroupLines = 8192;

}  // namespace

SteppedCalculation::SteppedCalculation(QPlainTextEdit& results, QObject* parent)
    : SteppedJob(parent), results_(results) {}

void SteppedCalculation::start(const CalculationRun& run, std::string input) {
  if (running()) return;
  run_.emplace(run);
  input_ = std::move(input);
  lines_ = SplitInputLineViews(input_);
  next_ = 0;
  AppendJoinedLines(results_, QString::fromStdString(run_->Header()));
  runSteps();
}

bool SteppedCalculation::advance(qint64 budgetMs) {
  bool ended = false;
  try {
    ended = step(budgetMs);
  } catch (...) {
    // However a step fails (a fault in the calculation, no memory left), the
    // run ends with it, so the window's commands come back.
    finish();
    throw;
  }
  if (ended) finish();
  return !ended;
}

int SteppedCalculation::percent() const {
  return static_cast<int>(next_ * 100 / std::max<std::size_t>(lines_.size(), 1));
}

bool SteppedCalculation::step(qint64 budgetMs) {
  QElapsedTimer clock;
  clock.start();
  // At least one group a step, however short the step.
  while (next_ < lines_.size()) {
    const std::size_t end = std::min(next_ + kGroupLines, lines_.size());
    group_.assign(lines_.begin() + static_cast<std::ptrdiff_t>(next_),
                  lines_.begin() + static_cast<std::ptrdiff_t>(end));
    try {
      run_->AppendResults(group_, output_);
    } catch (...) {
      appendOutput();  // the lines before the fault
      throw;
    }
    appendOutput();
    next_ = end;
    if (clock.elapsed() >= budgetMs) break;
  }
  return next_ == lines_.size();
}

// Each result line in the output ends with a line break; the list adds the
// breaks between appended pieces itself.
void SteppedCalculation::appendOutput() {
  if (output_.empty()) return;
  AppendJoinedLines(results_, QString::fromUtf8(output_.data(), static_cast<qsizetype>(output_.size() - 1)));
  output_.clear();
}

void SteppedCalculation::finish() {
  run_.reset();
  lines_ = {};
  input_ = {};
  group_ = {};
  output_ = {};
  stepsEnded();
}

}  // namespace tarvenix
