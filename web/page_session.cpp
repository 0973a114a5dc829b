// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_session.h"

#include <algorithm>
#include <optional>

#include "web/windows_1250.h"

namespace tarvenix::web {

namespace {

// The UTF-8 byte order mark, by which spreadsheet programs tell the file's encoding.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string PageSession::Calculate(const PageSettings& settings, std::string_view input) {
  PageRunOutcome outcome = RunPage(settings, input);
  lastSkipped_ = outcome.skipped;
  for (std::string& line : outcome.lines) results_.push_back(std::move(line));
  // A run that ended in a fault is kept too; its rows are calculated again at export and stop at
  // the same line.
  runs_.push_back({settings, std::string(input)});
  return outcome.error.value_or("");
}

// Both lists go together: if the runs stayed, a CSV export would hold results the list no longer
// shows.
void PageSession::Clear() {
  runs_.clear();
  results_.clear();
  lastSkipped_ = 0;
}

std::string PageSession::ResultsText() const {
  std::string text;
  for (const std::string& line : results_) text.append(line).append("\n");
  return text;
}

bool PageSession::Export(ExportKind kind, std::string& out, long& badLine) const {
  out.clear();
  if (kind == ExportKind::kText) {
    for (std::size_t i = 0; i < results_.size(); ++i) {
      // Converting line by line lets a failure name its line; the count includes the header line
      // of each run.
      const std::optional<std::string> line = ToWindows1250(results_[i]);
      if (!line) {
        badLine = static_cast<long>(i + 1);
        // No half-written text is handed back along with the false.
        out.clear();
        return false;
      }
      out.append(*line).append("\r\n");
    }
    return true;
  }
  const CsvKind csv = kind == ExportKind::kCsv ? CsvKind::kComma : CsvKind::kDecimalComma;
  // All runs share one table with one header row, so a single run with inch fractions gives every
  // row the column. With runs of fraction 0 and 16, the rows of the first get an empty field.
  const bool fractions =
      std::any_of(runs_.begin(), runs_.end(), [](const Run& run) { return run.settings.fraction != 0; });
  out.append(kByteOrderMark).append(CsvHeaderRow(csv, fractions));
  for (const Run& run : runs_) {
    AppendCsvRows(run.settings, run.input, csv, fractions && run.settings.fraction == 0, out);
  }
  return true;
}

}  // namespace tarvenix::web
