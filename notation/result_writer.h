// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result lines under the output options: the window's text, with inch
// fractions, as CSV rows, or the numbers alone.

#include <string>

#include "core/extended.h"
#include "core/units.h"
#include "notation/output_rules.h"
#include "notation/unit_reading.h"

namespace tarvenix::notation {

class ResultWriter {
 public:
  // `ratioText` is the ratio as the header shows it ("1 / 700"), `header`
  // the header line without its line break.
  ResultWriter(const OutputRules& rules, std::string ratioText, std::string header);

  // What comes before the results: the header line, the CSV header row or
  // nothing.
  std::string Header() const;

  // Appends the result line of `reading` converted to `result`. Call inside an
  // FpuScope.
  void Append(const LineReading& reading, Extended result, std::string& out) const;

  // The same in three pieces, for a plain number line written as it streams
  // past: what comes before the line's text, whether the text is written at
  // all, and the rest for a value in the default unit.
  void AppendBeforeText(std::string_view label, std::string& out) const;
  bool WritesText() const { return !rules_.valuesOnly; }
  void AppendAfterText(UnitIndex unit, bool unitWritten, Extended result, std::string& out) const;

 private:
  void AppendResultText(Extended result, std::string& out) const;

  OutputRules rules_;
  std::string ratioText_;
  std::string header_;
};

}  // namespace tarvenix::notation
