// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_jobs/stepped_calculation.h"

#include <QElapsedTimer>
#include <algorithm>

#include "core/error.h"
#include "core/extended.h"
#include "core/parse_decimal.h"
#include "notation/unit_reading.h"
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
  conversion_.reset();
  modeller_ = false;
  begin(run, std::move(input));
}

void SteppedCalculation::start(const CalculationRun& run, std::string input, const notation::LineConversion& conversion,
                               bool modeller) {
  if (running()) return;
  conversion_.emplace(conversion);
  modeller_ = modeller;
  begin(run, std::move(input));
}

void SteppedCalculation::begin(const CalculationRun& run, std::string input) {
  run_.emplace(run);
  skipped_ = 0;
  modellerWouldRead_ = false;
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
      convertGroup();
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

void SteppedCalculation::convertGroup() {
  if (!conversion_) {
    countSkipped(run_->AppendResults(group_, output_));
    return;
  }
  std::size_t converted = 0;
  FpuScope scope;
  for (const std::string_view line : group_) {
    if (conversion_->Append(line, output_)) ++converted;
  }
  countSkipped(converted);
}

// Only a group with fewer results than non-empty lines is looked at again.
void SteppedCalculation::countSkipped(std::size_t converted) {
  std::size_t nonEmpty = 0;
  for (const std::string_view line : group_) nonEmpty += line.empty() ? 0 : 1;
  if (converted == nonEmpty) return;
  skipped_ += static_cast<qsizetype>(nonEmpty - converted);
  if (modeller_ || modellerWouldRead_) return;
  for (const std::string_view line : group_) {
    if (!line.empty() && lineIsSkipped(line)) {
      notation::LineReading reading;
      try {
        FpuScope scope;
        modellerWouldRead_ = notation::ReadLine(line, {0, true, false}, reading);
      } catch (const Error&) {
        modellerWouldRead_ = true;  // it reads, as a value too large
      }
      if (modellerWouldRead_) return;
    }
  }
}

// A line the run skipped, by the rule of the run: the conversion's reading
// or the plain number.
bool SteppedCalculation::lineIsSkipped(std::string_view line) const {
  try {
    FpuScope scope;
    Extended value{};
    if (!conversion_) return !ParseDecimalInScope(line, value);
    std::string out;
    return !conversion_->Append(line, out);
  } catch (const Error&) {
    return false;
  }
}

void SteppedCalculation::finish() {
  const bool ended = run_.has_value() && next_ == lines_.size();
  const qsizetype skipped = skipped_;
  const bool modellerWouldRead = modellerWouldRead_;
  run_.reset();
  conversion_.reset();
  lines_ = {};
  input_ = {};
  group_ = {};
  output_ = {};
  stepsEnded();
  if (ended && skipped > 0) emit linesSkipped(skipped, modellerWouldRead);
}

}  // namespace tarvenix
