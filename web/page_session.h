// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's lists between commands: the results list, and the runs that
// made it, so the results can be written as text or as CSV.

#include <string>
#include <string_view>
#include <vector>

#include "lang/language.h"
#include "web/page_run.h"

namespace tarvenix::web {

enum class ExportKind { kText, kCsv, kCsvDecimalComma };

class PageSession {
 public:
  // Runs Calculate and appends its lines to the results list. Returns the
  // error box's text of a fault that ended it, else an empty text.
  std::string Calculate(const PageSettings& settings, std::string_view input);
  // The non-empty lines the last Calculate skipped (0 after Clear).
  long LastSkipped() const { return lastSkipped_; }
  void Clear();

  // The results list, one line after the other, each ending in LF.
  std::string ResultsText() const;
  long ResultLineCount() const { return static_cast<long>(results_.size()); }

  // The results as a file of that kind: text in Windows-1250 with CR LF line
  // ends, or CSV rows in UTF-8 with a byte order mark. False, with the number
  // (from 1) of the first line Windows-1250 cannot hold in `badLine`, when the
  // text cannot be written.
  bool Export(ExportKind kind, std::string& out, long& badLine) const;

 private:
  struct Run {
    PageSettings settings;
    std::string input;
  };
  std::vector<Run> runs_;
  std::vector<std::string> results_;
  long lastSkipped_ = 0;
};

}  // namespace tarvenix::web
