#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times tarvenix-calc on one core (--jobs 1, pinned to one processor) with the
# x87 unit and with the software extended arithmetic, best of 5, on the same
# generated lines as bench/calc_throughput.sh; checks that both write the same
# bytes and reports lines a second and the ratio. Builds both in folders of
# its own unless they are given.
# Usage: bench/portable_extended.sh [HARDWARE_BUILD_DIR PORTABLE_BUILD_DIR] [LINES]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
HARDWARE="${1:-$ROOT/build-bench-x87}"
PORTABLE="${2:-$ROOT/build-bench-portable}"
LINES="${3:-5000000}"
RUNS=5
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

build() {  # folder, portable ON/OFF
  if [ ! -x "$1/cli/tarvenix-calc" ]; then
    cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVENIX_BUILD_GUI=OFF -DTARVENIX_BUILD_TESTS=OFF \
      -DTARVENIX_BUILD_BENCH=OFF -DTARVENIX_PORTABLE_EXTENDED="$2" >/dev/null
    cmake --build "$1" --target tarvenix-calc >/dev/null
  fi
}
build "$HARDWARE" OFF
build "$PORTABLE" ON

# shellcheck source=bench/benchmark_lines.sh
source "$ROOT/bench/benchmark_lines.sh"
write_benchmark_lines "$LINES" "$WORK/input.txt"
cc -O2 -o "$WORK/best_of" "$ROOT/bench/best_of.c"

ARGS=(--from mm --to cm --scale 1/50 --jobs 1)
"$HARDWARE/cli/tarvenix-calc" "${ARGS[@]}" < "$WORK/input.txt" > "$WORK/x87.txt"
"$PORTABLE/cli/tarvenix-calc" "${ARGS[@]}" < "$WORK/input.txt" > "$WORK/portable.txt"
cmp "$WORK/x87.txt" "$WORK/portable.txt"

CPU="$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')"
{
  echo "x87 $(taskset -c "$CPU" "$WORK/best_of" "$WORK/input.txt" "$RUNS" "$HARDWARE/cli/tarvenix-calc" "${ARGS[@]}")"
  echo "portable $(taskset -c "$CPU" "$WORK/best_of" "$WORK/input.txt" "$RUNS" "$PORTABLE/cli/tarvenix-calc" "${ARGS[@]}")"
} > "$WORK/figures.txt"

echo "$LINES lines on one core (processor $CPU), best of $RUNS; both outputs identical"
awk -v lines="$LINES" '
  { name[NR] = $1; wall[NR] = $2; cpu[NR] = $3
    printf "%-9s wall %7.3f s %7.2f M lines/s   cpu %7.3f s %7.2f M lines/s\n",
           $1, $2, lines / $2 / 1e6, $3, lines / $3 / 1e6 }
  END { printf "portable / x87 (speed): wall %.2f   cpu %.2f\n", wall[1] / wall[2], cpu[1] / cpu[2] }' "$WORK/figures.txt"
