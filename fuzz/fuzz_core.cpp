// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the parsers, the formatter, the calculation run and
// tarvenix-calc's path for long lines (kept in a temporary file, their result
// written after them).
// Every input must give a value, a skipped line or one of the three fault
// texts: never a crash, a hang or undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_spill.h"
#include "core/calculation_run.h"
#include "core/decimal_stream.h"
#include "core/error.h"
#include "core/format_fixed3.h"
#include "core/parse_decimal.h"
#include "core/parse_integer.h"

namespace {

bool IsFaultText(std::string_view text) {
  return text == tarvenix::kDivisionByZeroText || text == tarvenix::kInvalidOperationText ||
         text == tarvenix::kOverflowText;
}

// -?digits.ddd, " d.dE+dddd" / "-d.dE+dddd", or +Inf/-Inf.
bool IsWellFormed(const std::string& text) {
  if (text == "+Inf" || text == "-Inf") return true;
  if (text.size() == 10 && (text[0] == ' ' || text[0] == '-') && text[2] == '.' && text.substr(4, 2) == "E+") {
    return true;
  }
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == i || text.size() != point + 4) return false;
  for (; i < text.size(); ++i) {
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// What a parse gives: not a number (empty), a fault's text, or the value's bits.
template <typename Parse>
std::string Outcome(const Parse& parse) {
  try {
    tarvenix::Extended value;
    if (!parse(value)) return {};
    char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    return std::string("=") + std::string(bytes, sizeof bytes);
  } catch (const tarvenix::Error& e) {
    return e.what();
  }
}

// The streaming parser, fed in pieces of `piece` bytes, judges as the whole-text one.
void CheckStreamed(std::string_view text, std::size_t piece) {
  const std::string whole = Outcome([&](tarvenix::Extended& value) {
    const auto parsed = tarvenix::ParseDecimal(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
  });
  const std::string streamed = Outcome([&](tarvenix::Extended& value) {
    tarvenix::DecimalStream stream;
    for (std::size_t at = 0; at < text.size(); at += piece) stream.Feed(text.substr(at, piece));
    return stream.Finish(value);
  });
  Check(whole == streamed);
  Check(tarvenix::IsDecimalText(text) == !whole.empty());
}

// A line too long for a block, as tarvenix-calc takes it: fed in pieces to the
// streaming parser and kept (its first bytes in memory, the rest in a
// temporary file); then the kept text and the tail from the streamed value
// make the same result line as the whole-line run.
void CheckLongLine(std::string_view text, std::size_t piece, const tarvenix::CalculationRun& run) {
  tarvenix::DecimalStream stream;
  tarvenix::cli::LineSpill spill(piece);
  for (std::size_t at = 0; at < text.size(); at += piece) {
    stream.Feed(text.substr(at, piece));
    spill.Append(text.substr(at, piece));
  }
  std::string kept;
  spill.ForEachPiece([&](std::string_view part) { kept.append(part); });
  Check(kept == text);

  std::string streamed;
  try {
    tarvenix::Extended value;
    if (!stream.Finish(value)) {
      streamed = "skipped";
    } else {
      run.AppendResultTail(value, kept);
      streamed = kept;
    }
  } catch (const tarvenix::Error& e) {
    streamed = e.what();
  }
  std::string whole;
  try {
    if (!run.AppendResult(text, whole)) whole = "skipped";
  } catch (const tarvenix::Error& e) {
    whole = e.what();
  }
  Check(streamed == whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  (void)tarvenix::ParseInteger(text);
  try {
    if (const auto value = tarvenix::ParseDecimal(text)) Check(IsWellFormed(tarvenix::FormatFixed3(*value)));
  } catch (const tarvenix::Error& e) {
    Check(IsFaultText(e.what()));
  }

  CheckStreamed(text, 1 + size % 7);
  if (size != 0) {
    const int units = data[0] % (tarvenix::kUnitCount * tarvenix::kUnitCount);
    const tarvenix::CalculationRun run(units / tarvenix::kUnitCount, units % tarvenix::kUnitCount, "1", "3");
    CheckLongLine(text, 1 + size % 5, run);
  }

  // A whole run: the first two lines are the scale texts, the rest the input
  // list; the first byte picks the units.
  const std::vector<std::string> lines = tarvenix::SplitInputLines(text);
  if (lines.size() < 2 || size == 0) return 0;
  const int units = data[0] % (tarvenix::kUnitCount * tarvenix::kUnitCount);
  const std::vector<std::string> input(lines.begin() + 2, lines.end());
  const tarvenix::RunOutcome run =
      tarvenix::Calculate(input, units / tarvenix::kUnitCount, units % tarvenix::kUnitCount, lines[0], lines[1]);
  Check(!run.lines.empty() && run.lines.size() <= input.size() + 1);
  if (run.error) Check(IsFaultText(*run.error));
  return 0;
}
