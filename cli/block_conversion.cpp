#include "cli/block_conversion.h"

#include <algorithm>
#include <cstring>

#include "core/decimal_stream.h"
#include "core/error.h"

namespace tarvenix::cli {

namespace {

// More than a result line adds to its input line: units, "=", the number, LF.
constexpr std::size_t kMostAddedPerLine = 2 * CalculationRun::kMaxUnitText + kMaxFixed3Length + 2;

}  // namespace

// Lines end at LF, at CR LF and at a lone CR. Found with memchr, which is
// much faster than testing each character for both.
void SplitBlockLines(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
  const char* p = text.data();
  const char* const end = p + text.size();
  const auto find = [](const char* from, const char* to, char c) {
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
  };
  while (p != end) {
    const char* const lineFeed = find(p, end, '\n');
    const char* const stop = lineFeed != nullptr ? lineFeed : end;
    bool endedByCrLf = false;
    for (const char* cr; !endedByCrLf && (cr = find(p, stop, '\r')) != nullptr;) {
      lines.emplace_back(p, static_cast<std::size_t>(cr - p));
      p = cr + 1;
      endedByCrLf = p == lineFeed;
    }
    if (lineFeed == nullptr) {
      if (p != end) lines.emplace_back(p, static_cast<std::size_t>(end - p));
      return;
    }
    if (!endedByCrLf) lines.emplace_back(p, static_cast<std::size_t>(lineFeed - p));
    p = lineFeed + 1;
  }
}

namespace {

// Every line that is no number and not empty, up to the line that faulted:
// the one after `converted` numbers.
void CollectSkipped(const std::vector<std::string_view>& lines, std::size_t converted, bool faulted,
                    std::vector<SkippedLine>& skipped) {
  std::size_t numbers = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsDecimalText(lines[i])) {
      if (faulted && numbers == converted) return;
      ++numbers;
    } else if (!lines[i].empty()) {
      skipped.push_back({i, std::string(lines[i])});
    }
  }
}

}  // namespace

void ConvertBlock(const CalculationRun& run, bool reportSkipped, std::string_view text, BlockResult& result) {
  thread_local std::vector<std::string_view> lines;
  SplitBlockLines(text, lines);
  result.lineCount = lines.size();
  result.out.reserve(text.size() + kMostAddedPerLine * lines.size());
  try {
    run.AppendResults(lines, result.out);
  } catch (const Error& e) {
    result.fault = e.what();
  }
  if (reportSkipped) {
    const auto converted = static_cast<std::size_t>(std::count(result.out.begin(), result.out.end(), '\n'));
    CollectSkipped(lines, converted, result.fault.has_value(), result.skipped);
  }
}

}  // namespace tarvenix::cli
