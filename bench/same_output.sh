#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that two builds of tarvenix-calc write the same bytes: on the
# throughput benchmark's 10,000,000 lines (on every core and on one, with and
# without the header), on the exact-model test's random runs, and with the
# reading options on the units benchmark's mixed notations (text, inch
# fractions, CSV, values only, decimal commas) and on lines at the edges of
# the extended range, one run each, faults included. Build the older commit
# in a folder of its own first.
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
write_unit_lines "$((LINES / 5))" "$WORK/units.txt"
tr . , < "$WORK/input.txt" > "$WORK/input-comma.txt"
tr . , < "$WORK/units.txt" > "$WORK/units-comma.txt"

status=0
# same INPUT ARGS...: whether both builds give the same status, output and
# error text; says so only where they differ.
same() {
  local input="$1"
  shift
  local old=0 new=0
  "$OLD" "$@" "$input" > "$WORK/old.out" 2>&1 || old=$?
  "$NEW" "$@" "$input" > "$WORK/new.out" 2>&1 || new=$?
  if [ "$old" = "$new" ] && cmp -s "$WORK/old.out" "$WORK/new.out"; then
    return 0
  fi
  echo "DIFFERENT: $* < $(basename "$input")$([ "$input" != "$WORK/edge.txt" ] || printf ': %s' "$(cat "$input")")"
  status=1
  return 1
}

# compare INPUT ARGS...: the same, and says so with the size and status.
compare() {
  if same "$@"; then
    echo "same bytes ($(wc -c < "$WORK/new.out") bytes): ${*:2} < $(basename "$1")"
  fi
}

for args in "--from mm --to cm --scale 1/50" "--from mm --to cm --scale 1/50 --jobs 1" \
            "--from ft --to in --numerator 100 --denominator 700 --no-header --strict"; do
  # shellcheck disable=SC2086
  compare "$WORK/input.txt" $args
done

for args in "--read-units --to in --scale 1:72 --jobs 1" "--read-units --to in --scale 1:72 --fraction 64" \
            "--read-units --from ft --to ft --scale 1/87 --fraction 256 --format csv --strict" \
            "--read-units --from yd --to yd --scale 3/2 --fraction 8" "--read-units --to mm --scale 1/1 --values-only"; do
  # shellcheck disable=SC2086
  compare "$WORK/units.txt" $args
done
compare "$WORK/units-comma.txt" --read-units --decimal-comma --to cm --scale 1:50 --format csv --fraction 64
compare "$WORK/input-comma.txt" --decimal-comma --from in --to in --scale 1/1 --fraction 32
compare "$WORK/input.txt" --from mm --to mm --scale 1/7 --values-only

# Lines at the edges of the extended range: overflows while reading, adding
# feet and inches or converting; denormals; a zero denominator; long digits.
edges=0
while IFS= read -r line; do
  printf '%s\n' "$line" > "$WORK/edge.txt"
  for args in "--read-units --to in --scale 1:1 --fraction 64 --strict" "--read-units --to mm --scale 1000/1" \
              "--read-units --decimal-comma --to yd --scale 1:3 --format csv --fraction 2"; do
    # shellcheck disable=SC2086
    same "$WORK/edge.txt" $args || true
    edges=$((edges + 1))
  done
done <<'LINES'
1e4932'
-1e4932 ft
1.1e4932 ft 0 in
1e4931' 1.18e4932"
5' 1e4932"
1e4933 m
Hull: 1e4932'
5 1/0"
0/0"
7/0 in
1e-4940"
1e-4950 ft
3e-4951' 1e-4951"
99999999999999999999999999/3"
1 99999999999999999999999999/7"
1e4000 yd
1e4929 yd
-1e4929 in
-0 in
3 1/2
12-1/2 in
-5' 6-1/2"
1,5e4932 ft
LINES
echo "$edges runs on single lines at the edges of the range compared"

python3 "$ROOT/tests/reference/compare_builds.py" "$OLD" "$NEW" "$RUNS" || status=1
exit $status
