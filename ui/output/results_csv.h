// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results list as CSV rows: every run it holds, kept with what its rows
// need (the scale, the units, how its lines were read and whether results
// were written with inch fractions), written again as the tool's CSV rows
// (ratio, label, input, input unit, result, result unit, fraction) in UTF-8
// with a byte-order mark.

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/units.h"
#include "notation/line_conversion.h"
#include "notation/output_rules.h"
#include "notation/unit_reading.h"

namespace tarvenix {

// One Calculate run as its rows need it.
struct RecordedRun {
  notation::ReadingRules reading;  // the input unit, and whether labels and units were read
  UnitIndex to = UnitOf("mm");
  unsigned fraction = 0;  // inch fractions; 0: none
  std::int32_t numerator = 0;
  std::int32_t denominator = 0;
  std::string ratioText;                     // "1 / 87", the fields as typed
  std::string header;                        // the run's header line
  std::shared_ptr<const std::string> input;  // the input list's text

  // The conversion that writes the run's lines in `format`, without a header.
  notation::LineConversion Conversion(notation::OutputFormat format) const;
};

// The file's bytes: a byte-order mark, one header row, then the rows of
// every run in order (a run a fault ended up to the fault). When any run has
// inch fractions the table has a fraction column, empty for runs without.
QByteArray ResultsCsvBytes(const std::vector<RecordedRun>& runs, notation::OutputFormat format);

}  // namespace tarvenix
