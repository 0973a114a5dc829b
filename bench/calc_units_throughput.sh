#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times tarvenix-calc --read-units on one core (--jobs 1) on a generated list
# of mixed notations: labels, metric and imperial units, feet and inches,
# inch fractions and plain numbers, one kind after another. Best of 5 for the
# text output, with --fraction 64 and as CSV; reports lines a second by wall
# and by processor time.
# Usage: bench/calc_units_throughput.sh [BUILD_DIR] [LINES]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
LINES="${2:-5000000}"
RUNS=5
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# shellcheck source=bench/benchmark_lines.sh
source "$ROOT/bench/benchmark_lines.sh"
write_unit_lines "$LINES" "$WORK/input.txt"
cc -O2 -o "$WORK/best_of" "$ROOT/bench/best_of.c"

CALC=("$BUILD_DIR/cli/tarvenix-calc" --read-units --to in --scale 1:72 --jobs 1)
{
  echo "text $("$WORK/best_of" "$WORK/input.txt" "$RUNS" "${CALC[@]}")"
  echo "fraction-64 $("$WORK/best_of" "$WORK/input.txt" "$RUNS" "${CALC[@]}" --fraction 64)"
  echo "csv $("$WORK/best_of" "$WORK/input.txt" "$RUNS" "${CALC[@]}" --fraction 64 --format csv)"
} > "$WORK/figures.txt"
echo "$LINES lines of mixed notations, --read-units --jobs 1, best of $RUNS"
awk -v lines="$LINES" '{ printf "%-12s wall %7.3f s %6.2f M lines/s   cpu %7.3f s %6.2f M lines/s\n",
                           $1, $2, lines / $2 / 1e6, $3, lines / $3 / 1e6 }' "$WORK/figures.txt"
