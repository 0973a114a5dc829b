#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that two builds of tarvenix-calc write the same bytes without the list
# options: on the throughput benchmark's 10,000,000 lines (on every core and
# on one, with and without the header) and on the exact-model test's random
# runs. Build the older commit in a folder of its own first.
# Usage: bench/same_output.sh OLD-TARVENIX-CALC NEW-TARVENIX-CALC [LINES] [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OLD="$1"
NEW="$2"
LINES="${3:-10000000}"
RUNS="${4:-400}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# shellcheck source=bench/benchmark_lines.sh
source "$ROOT/bench/benchmark_lines.sh"
write_benchmark_lines "$LINES" "$WORK/input.txt"

status=0
for args in "--from mm --to cm --scale 1/50" "--from mm --to cm --scale 1/50 --jobs 1" \
            "--from ft --to in --numerator 100 --denominator 700 --no-header --strict"; do
  # shellcheck disable=SC2086
  "$OLD" $args "$WORK/input.txt" > "$WORK/old.out" 2>&1 || true
  # shellcheck disable=SC2086
  "$NEW" $args "$WORK/input.txt" > "$WORK/new.out" 2>&1 || true
  if cmp -s "$WORK/old.out" "$WORK/new.out"; then
    echo "same bytes ($(wc -c < "$WORK/new.out") bytes): $args"
  else
    echo "DIFFERENT: $args"
    status=1
  fi
done
python3 "$ROOT/tests/reference/compare_builds.py" "$OLD" "$NEW" "$RUNS" || status=1
exit $status
