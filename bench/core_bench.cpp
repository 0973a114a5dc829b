// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the conversion core: parsing, conversion with formatting, and the
// whole run per input line.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/calculation_run.h"
#include "core/convert_value.h"
#include "core/parse_decimal.h"

namespace {

// Lengths as modellers type them: 1 to 7 digits with two decimals.
std::vector<std::string> TypicalLines(std::size_t count) {
  std::mt19937 random(42);
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int digits = 1 + static_cast<int>(random() % 7);
    std::string line;
    for (int d = 0; d < digits; ++d) line.push_back(static_cast<char>('0' + random() % 10));
    line += '.';
    line.push_back(static_cast<char>('0' + random() % 10));
    line.push_back(static_cast<char>('0' + random() % 10));
    lines.push_back(line);
  }
  return lines;
}

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = TypicalLines(4096);
  return lines;
}

void BM_ParseDecimal(benchmark::State& state) {
  const auto& lines = Lines();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarvenix::ParseDecimal(lines[i++ & 4095]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDecimal);

void BM_ConvertValueAndFormat(benchmark::State& state) {
  std::vector<tarvenix::Extended> values;
  for (const auto& line : Lines()) values.push_back(*tarvenix::ParseDecimal(line));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        tarvenix::ConvertValue(tarvenix::UnitOf("mm"), tarvenix::UnitOf("cm"), 1, 50, values[i++ & 4095]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertValueAndFormat);

void BM_RunPerLine(benchmark::State& state) {
  const auto& lines = Lines();
  const tarvenix::CalculationRun run(0, 1, "1", "50");
  std::string out;
  out.reserve(1 << 20);
  std::size_t i = 0;
  for (auto _ : state) {
    if (out.size() > (1 << 19)) out.clear();
    run.AppendResult(lines[i++ & 4095], out);
    out.push_back('\n');
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunPerLine);

// The whole run as the command-line tool drives it: a block of lines at a time.
void BM_RunInBlocks(benchmark::State& state) {
  const std::vector<std::string_view> block(Lines().begin(), Lines().end());
  const tarvenix::CalculationRun run(0, 1, "1", "50");
  std::string out;
  out.reserve(1 << 20);
  for (auto _ : state) {
    out.clear();
    run.AppendResults(block, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}
BENCHMARK(BM_RunInBlocks);

}  // namespace

BENCHMARK_MAIN();
