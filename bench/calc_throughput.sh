#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times tarvenix-calc on 10,000,000 generated lines (mm to cm at 1 / 50, values
# of 1 to 7 digits with two decimals), side by side in one run, best of 5:
# the tool on every core, the tool on one (--jobs 1), and a small C program
# doing strtold and printf("%.3Lf") on the same file. Reports lines a second
# by wall and by processor time, the ratios and the peak resident memory.
# Usage: bench/calc_throughput.sh [BUILD_DIR] [LINES]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
LINES="${2:-10000000}"
RUNS=5
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# shellcheck source=bench/benchmark_lines.sh
source "$ROOT/bench/benchmark_lines.sh"
write_benchmark_lines "$LINES" "$WORK/input.txt"
cc -O2 -o "$WORK/strtold_printf" "$ROOT/bench/strtold_printf.c"
cc -O2 -o "$WORK/best_of" "$ROOT/bench/best_of.c"

CALC=("$BUILD_DIR/cli/tarvenix-calc" --from mm --to cm --scale 1/50)
measure() {  # name, command...: prints name, wall, cpu, peak kB
  local name=$1
  shift
  echo "$name $("$WORK/best_of" "$WORK/input.txt" "$RUNS" "$@")"
}
{
  measure all-cores "${CALC[@]}"
  measure jobs-1 "${CALC[@]}" --jobs 1
  measure strtold+printf "$WORK/strtold_printf"
} > "$WORK/figures.txt"

echo "$LINES lines, $(nproc) cores available, best of $RUNS"
awk -v lines="$LINES" '
  { name[NR] = $1; wall[NR] = $2; cpu[NR] = $3; rss[NR] = $4
    printf "%-15s wall %7.3f s %7.2f M lines/s   cpu %7.3f s %7.2f M lines/s   peak RSS %6.1f MB\n",
           $1, $2, lines / $2 / 1e6, $3, lines / $3 / 1e6, $4 / 1024 }
  END {
    printf "all cores / --jobs 1 (speed, wall):        %.2f\n", wall[2] / wall[1]
    printf "--jobs 1 / strtold+printf (speed, wall):   %.2f   (cpu %.2f)\n", wall[3] / wall[2], cpu[3] / cpu[2]
    printf "all cores / strtold+printf (speed, wall):  %.2f\n", wall[3] / wall[1]
  }' "$WORK/figures.txt"
