#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the throughput of two builds of tarvenix-calc on the benchmark's
# lines (bench/calc_throughput.sh's generator, mm to cm at 1 / 50), paired:
# the two run in turn, PAIRS times, on one core (--jobs 1) and on every core.
# Reports the median wall and processor times of each and the median of the
# pairs' ratios (new / old; above 1 is slower). Processor time is the steadier
# figure on a busy machine.
# Usage: bench/calc_paired.sh OLD-TARVENIX-CALC NEW-TARVENIX-CALC [LINES] [PAIRS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OLD="$1"
NEW="$2"
LINES="${3:-10000000}"
PAIRS="${4:-9}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# shellcheck source=bench/benchmark_lines.sh
source "$ROOT/bench/benchmark_lines.sh"
write_benchmark_lines "$LINES" "$WORK/input.txt"
cc -O2 -o "$WORK/best_of" "$ROOT/bench/best_of.c"

echo "$LINES lines, $PAIRS pairs, $(nproc) cores available"
for jobs in "--jobs 1" ""; do
  : > "$WORK/pairs.txt"
  for ((i = 0; i < PAIRS; i++)); do
    # shellcheck disable=SC2086
    old="$("$WORK/best_of" "$WORK/input.txt" 1 "$OLD" --from mm --to cm --scale 1/50 $jobs)"
    # shellcheck disable=SC2086
    new="$("$WORK/best_of" "$WORK/input.txt" 1 "$NEW" --from mm --to cm --scale 1/50 $jobs)"
    echo "$old $new" >> "$WORK/pairs.txt"
  done
  awk -v lines="$LINES" -v name="${jobs:-all cores}" '
    function median(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { ow[NR] = $1; oc[NR] = $2; nw[NR] = $4; nc[NR] = $5; rw[NR] = $4 / $1; rc[NR] = $5 / $2 }
    END {
      n = NR
      printf "%-10s old: wall %.3f s cpu %.3f s (%.2f M lines/s)   new: wall %.3f s cpu %.3f s (%.2f M lines/s)\n",
             name, median(ow, n), median(oc, n), lines / median(oc, n) / 1e6, median(nw, n), median(nc, n),
             lines / median(nc, n) / 1e6
      printf "%-10s median of pair ratios new/old: wall %.4f, cpu %.4f\n", name, median(rw, n), median(rc, n)
    }' "$WORK/pairs.txt"
done
