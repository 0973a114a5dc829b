#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the window program, in its timed build tarvenix_startup_bench:
# from launching the process until the main window is shown, and the resident
# memory at that moment; median of N runs.
# Usage: bench/gui_startup.sh BUILD_DIR [RUNS]   (default 15 runs)
# The display is the one in DISPLAY, or the offscreen platform when unset.
set -euo pipefail

BUILD_DIR="${1:?usage: bench/gui_startup.sh BUILD_DIR [RUNS]}"
RUNS="${2:-15}"
PROGRAM="$BUILD_DIR/bench/gui/tarvenix_startup_bench"
if [[ -z "${DISPLAY:-}" ]]; then export QT_QPA_PLATFORM=offscreen; fi

times=()
memory=()
for ((run = 0; run < RUNS; run++)); do
  launched=$(date +%s%3N)
  report=$("$PROGRAM" 2>/dev/null)
  shown=$(sed -n 's/.*shown_at_epoch_ms=\([0-9]*\).*/\1/p' <<<"$report")
  times+=($((shown - launched)))
  memory+=("$(sed -n 's/.*rss_kb=\([0-9]*\).*/\1/p' <<<"$report")")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "platform: ${QT_QPA_PLATFORM:-xcb on $DISPLAY}, runs: $RUNS"
echo "launch to window shown: median $(median "${times[@]}") ms (all: ${times[*]})"
echo "resident memory when shown: median $(( $(median "${memory[@]}") / 1024 )) MB"
