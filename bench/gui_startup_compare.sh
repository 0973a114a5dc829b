#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the window program side by side with a minimal Qt window (a
# QMainWindow holding a QPlainTextEdit), on the same private X display (Xvfb):
# from launching each process until its window is shown, the two taken in
# turn, median of RUNS each, in ROUNDS rounds; then the ratio. Goal: <= 1.2.
# Usage: bench/gui_startup_compare.sh BUILD_DIR [RUNS] [ROUNDS]   (default 11, 2)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:?usage: bench/gui_startup_compare.sh BUILD_DIR [RUNS] [ROUNDS]}"
RUNS="${2:-11}"
ROUNDS="${3:-2}"
PROGRAM="$BUILD_DIR/bench/gui/tarvenix_startup_bench"
MINIMAL="$BUILD_DIR/bench/gui/minimal_window_startup_bench"

# shellcheck source=scripts/private_display.sh
source "$ROOT/scripts/private_display.sh"
trap stop_private_display EXIT
start_private_display 1280x1024
unset QT_QPA_PLATFORM

# Milliseconds from launch until the window was shown, and the processor
# milliseconds the process used until then.
launch_to_shown() {
  local launched report
  launched=$(date +%s%3N)
  report=$("$1" 2>/dev/null)
  echo "$(($(sed -n 's/.*shown_at_epoch_ms=\([0-9]*\).*/\1/p' <<<"$report") - launched))" \
    "$(sed -n 's/.*cpu_ms=\([0-9]*\).*/\1/p' <<<"$report")"
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One unmeasured start of each first: the libraries into the page cache.
launch_to_shown "$MINIMAL" >/dev/null
launch_to_shown "$PROGRAM" >/dev/null
ratio() { awk -v p="$1" -v m="$2" 'BEGIN { printf "%.2f", p / m }'; }
for ((round = 1; round <= ROUNDS; round++)); do
  program=() minimal=() program_cpu=() minimal_cpu=()
  for ((run = 0; run < RUNS; run++)); do
    read -r shown cpu < <(launch_to_shown "$MINIMAL")
    minimal+=("$shown") minimal_cpu+=("$cpu")
    read -r shown cpu < <(launch_to_shown "$PROGRAM")
    program+=("$shown") program_cpu+=("$cpu")
  done
  p=$(median "${program[@]}") m=$(median "${minimal[@]}")
  pc=$(median "${program_cpu[@]}") mc=$(median "${minimal_cpu[@]}")
  echo "round $round: launch to shown: tarvenix ${p} ms (all: ${program[*]}), minimal Qt window ${m} ms" \
    "(all: ${minimal[*]}), ratio $(ratio "$p" "$m") (goal <= 1.20)"
  echo "round $round: processor time until shown: tarvenix ${pc} ms, minimal Qt window ${mc} ms," \
    "ratio $(ratio "$pc" "$mc")"
done
