// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_run.h"

#include "core/calculation_run.h"
#include "core/error.h"
#include "core/extended.h"
#include "core/input_lines.h"
#include "notation/csv_field.h"
#include "notation/line_conversion.h"

namespace tarvenix::web {

namespace {

// Labels, units and feet and inches; a comma is a decimal point, as the
// window's comma key makes it one.
notation::ReadingRules PageReading(const PageSettings& settings) { return {settings.from, true, true}; }

// Text results and CSV rows both get their rules here, with only the format differing, so an
// exported row follows the same reading, units and fraction as the line on the page.
notation::LineConversion PageConversion(const PageSettings& settings, const CalculationRun& run,
                                        notation::OutputFormat format) {
  const notation::OutputRules output{settings.to, settings.fraction, format, false, true};
  // The ratio that calculates is the one the run read from the scale fields; the raw texts joined
  // by " / " serve as words only, so "1" and "87" give "1 / 87".
  return notation::LineConversion(PageReading(settings), output, run.Numerator(), run.Denominator(),
                                  settings.numeratorText + " / " + settings.denominatorText, run.Header());
}

// Takes off a whole CR LF as well as a lone LF, and leaves a text without a line end as it is.
void DropLineEnd(std::string& line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
}

}  // namespace

PageRunOutcome RunPage(const PageSettings& settings, std::string_view input) {
  const CalculationRun run(settings.from, settings.to, settings.numeratorText, settings.denominatorText);
  const notation::LineConversion notation = PageConversion(settings, run, notation::OutputFormat::kText);
  PageRunOutcome outcome;
  // The header goes in before any line is read, so an empty input still yields one line.
  outcome.lines.push_back(run.Header());
  std::vector<std::string_view> lines;
  SplitLineViews(input, lines);
  FpuScope scope;
  for (const std::string_view line : lines) {
    // A fresh text for each line: whatever a failed or faulting reading leaves in it never reaches
    // the outcome.
    std::string result;
    try {
      // A plain number gives the window's line; with inch fractions every
      // line is written as the tool writes it.
      const bool read = (settings.fraction == 0 && run.AppendResult(line, result)) || notation.Append(line, result);
      if (!read) {
        // Blank lines produce no result either, but they are not counted as skipped.
        if (!line.empty()) ++outcome.skipped;
        continue;
      }
    } catch (const Error& e) {
      outcome.error = ErrorBoxText(e.what());
      // The results before the fault stay in the outcome; the lines after it are neither read nor
      // counted.
      break;
    }
    DropLineEnd(result);
    outcome.lines.push_back(std::move(result));
  }
  return outcome;
}

notation::OutputFormat FormatOf(CsvKind kind) {
  return kind == CsvKind::kComma ? notation::OutputFormat::kCsv : notation::OutputFormat::kCsvDecimalComma;
}

void AppendCsvRows(const PageSettings& settings, std::string_view input, CsvKind kind, bool emptyFraction,
                   std::string& out) {
  // The rows are calculated again from the input, not taken from the results list, because that
  // list holds finished text and not separate fields.
  const CalculationRun run(settings.from, settings.to, settings.numeratorText, settings.denominatorText);
  const notation::LineConversion rows = PageConversion(settings, run, FormatOf(kind));
  const char separator = kind == CsvKind::kComma ? ',' : ';';
  std::vector<std::string_view> lines;
  SplitLineViews(input, lines);
  FpuScope scope;
  for (const std::string_view line : lines) {
    std::string row;
    try {
      if (!rows.Append(line, row)) continue;
    } catch (const Error&) {
      // The row in progress is dropped with its local text, so `out` keeps only whole rows.
      return;
    }
    // The extra separator goes in front of the row end: with ';' a row "…;5" and CR LF becomes
    // "…;5;" and CR LF. This needs every row to end in kCsvRowEnd, since the position is counted
    // back from the end.
    if (emptyFraction) row.insert(row.size() - notation::kCsvRowEnd.size(), 1, separator);
    out += row;
  }
}

std::string CsvHeaderRow(CsvKind kind, bool withFraction) {
  // The 2 is no run's setting; a fraction other than 0 is what brings the fraction column into the
  // header.
  const notation::OutputRules output{0, withFraction ? 2u : 0u, FormatOf(kind), false, false};
  return notation::ResultWriter(output, "", "").Header();
}

}  // namespace tarvenix::web
