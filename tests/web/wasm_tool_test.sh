#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tool compiled to WebAssembly and run under Node.js against the x86-64
# tool, byte for byte (output, error text and exit status): on a million
# random lines under five conversions (the cross tests' generator), on lines
# that end a run in each floating-point fault with lines before and after
# it, and, through bench/same_output.sh, on the reading options, on lines at
# the edges of the extended range and on the exact model's random runs.
# Usage: tests/web/wasm_tool_test.sh X86-TARVENIX-CALC WASM-TARVENIX-CALC [LINES] [RUNS]
#   (WASM-TARVENIX-CALC: a command that runs tarvenix-calc.js under Node.js)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
X86="$1"
WASM="$2"
LINES="${3:-1000000}"
RUNS="${4:-200}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

echo "Running $("$WASM" --version | head -n 1) under $(node --version)"

# run TOOL INPUT ARGS...: output, error text and status of one run, in $WORK/TOOL-NAME.txt
run() {
  local name="$1" tool="$2" input="$3"
  shift 3
  local status=0
  "$tool" "$@" < "$input" > "$WORK/$name.txt" 2> "$WORK/$name.err" || status=$?
  echo "exit status $status" >> "$WORK/$name.txt"
  cat "$WORK/$name.err" >> "$WORK/$name.txt"
}

echo "== $LINES random lines under five conversions"
python3 "$ROOT/tests/reference/random_lines.py" "$LINES" > "$WORK/input.txt"
for conversion in "--from mm --to cm --scale 1/50" "--from mm --to yd --scale 87/7" "--from mm --to in --scale -3/700" \
  "--from mm --to ft --scale 1/1000" "--from mm --to m --scale 1/1"; do
  # shellcheck disable=SC2086 # the conversion's options are words
  run x86 "$X86" "$WORK/input.txt" $conversion
  # shellcheck disable=SC2086
  run wasm "$WASM" "$WORK/input.txt" $conversion
  if ! cmp "$WORK/x86.txt" "$WORK/wasm.txt"; then
    echo "FAILED: $conversion differs under WebAssembly" >&2
    exit 1
  fi
  echo "identical: $conversion ($(($(wc -l < "$WORK/wasm.txt") - 2)) result lines)"
done

echo "== runs ended by each floating-point fault: the same text, the lines before it kept"
# ERROR-TEXT|RESULT LINES KEPT|OPTIONS|LINES (\n between lines)
faults=0
while IFS='|' read -r text kept options lines; do
  printf '%b\n' "$lines" > "$WORK/fault.txt"
  # shellcheck disable=SC2086
  run x86 "$X86" "$WORK/fault.txt" $options
  # shellcheck disable=SC2086
  run wasm "$WASM" "$WORK/fault.txt" $options
  if ! cmp -s "$WORK/x86.txt" "$WORK/wasm.txt" || ! grep -qx "tarvenix-calc: $text." "$WORK/wasm.err" ||
    ! grep -qx "exit status 1" "$WORK/wasm.txt" || [ "$(wc -l < "$WORK/wasm.txt")" -ne $((kept + 3)) ]; then
    echo "FAILED: $options on $(tr '\n' ' ' < "$WORK/fault.txt")" >&2
    diff "$WORK/x86.txt" "$WORK/wasm.txt" >&2 || true
    exit 1
  fi
  faults=$((faults + 1))
done <<'FAULTS'
Floating point division by zero|0|--scale 1/0|abc\n12.5\n7\n8
Floating point division by zero|2|--scale 1/0|1e6000\n-1e7000\n5\n8
Invalid floating point operation|0|--scale 1/0 --from in --to mm|x\n0\n4
Invalid floating point operation|2|--numerator 0 --denominator 1|5\n2\n1e6000\n2
Floating point overflow|2|--scale 1/1|5\n1e4000\n1e5000\n6
Floating point overflow|2|--from yd --to mm --scale 1000/1|5\n-7.5\n1e4930\n7
Floating point division by zero|1|--read-units --to in --scale 1:0 --fraction 64|Coach: 1e6000 ft\n5' 6"\n8
Floating point overflow|2|--read-units --to mm --scale 1/1|Hull: 120 m\n2 ft\n1e4932'\n3
Invalid floating point operation|2|--read-units --to mm --scale 0/1 --format csv|Mast: 5' 6"\n4\n1e6000 mm\n4
Invalid floating point operation|2|--read-units --decimal-comma --to cm --scale 0/1 --jobs 2|1 m\n2,5 ft\n-1e6000 in\n2
FAULTS
echo "identical: $faults runs ended by a fault"

echo "== the reading options, the edges of the range and the exact model's runs (bench/same_output.sh)"
"$ROOT/bench/same_output.sh" "$X86" "$WASM" "$LINES" "$RUNS"
echo "WebAssembly tool test passed"
