#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Scale menu's questions on a real X display (Xvfb), by keys alone: Find
# the scale… reads two lengths and Use writes 37 / 2662 into the scale
# fields, which a run and Ctrl+Shift+C then show; Scale speed… answers
# the full-size speed of 3 m in 6 s at that scale, read
# back from its answer field through the clipboard, against the tool's answer.
# Usage: scale_questions_display_check.sh PATH/TO/tarvenix PATH/TO/tarvenix-calc
set -euo pipefail

PROGRAM="$1"
CALC="$2"
for tool in Xvfb xdotool xclip xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/private_display.sh
source "$HERE/../../scripts/private_display.sh"

WORK="$(mktemp -d)"
APP_PID=""
cleanup() {
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  stop_private_display
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  cat "$WORK/app.log" 2>/dev/null || true
  exit 1
}

alive() { kill -0 "$APP_PID" 2>/dev/null; }
settle() { sleep 0.5; }
click_at() {  # dx dy
  xdotool mousemove "$((WX + $1))" "$((WY + $2))"
  settle
  xdotool click 1
  settle
}
# Waits for a window whose name is $1 and gives it the keyboard.
window_named() {
  local id
  id="$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n1)" || true
  [[ -n "$id" ]] || fail "no window \"$1\""
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  settle
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

start_private_display 1280x1024 || fail "no X display could be started"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$PROGRAM" >"$WORK/app.log" 2>&1 &
APP_PID=$!

WID="$(xdotool search --sync --onlyvisible --name 'Tarvenix' | head -n1)"
[[ -n "$WID" ]] || fail "the window did not show"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$WID")"
WX=$X
WY=$Y
MEMO1=(80 400)

echo "Find the scale: 6655 mm measured as 92.5 mm, Use"
click_at "${MEMO1[@]}"
xdotool type --delay 50 "2662"
# The Scale menu by its letter; its last two entries are the questions.
xdotool key alt+s
settle
xdotool key Up Up Return
window_named 'Find the scale'
xdotool type --delay 50 "6655 mm"
xdotool key Tab
xdotool type --delay 50 "92.5 mm"
settle
xdotool key Return
settle
alive || fail "the program ended"
xdotool windowfocus --sync "$WID" 2>/dev/null || true
click_at "${MEMO1[@]}"
xdotool key F9
settle
xdotool key ctrl+shift+c
settle
RESULTS="$(clipboard)"
EXPECTED=$'***** Skala 37 / 2662 *****\n2662 mm = 37.000 mm'
[[ "$RESULTS" == "$EXPECTED" ]] || fail "the results list holds:"$'\n'"$RESULTS"

echo "Scale speed: 3 m in 6 s at the scale fields' 37 / 2662"
xdotool key alt+s
settle
xdotool key Up Return
window_named 'Scale speed'
xdotool type --delay 50 "3 m"
xdotool key Tab
xdotool type --delay 50 "6 s"
xdotool key Tab ctrl+a ctrl+c
settle
SPEED="$(clipboard)"
[[ "$SPEED" == "$("${CALC}" --speed -s 37:2662 "3 m" "6 s")" ]] || fail "the full-size speed reads \"$SPEED\""
xdotool key Escape
settle
alive || fail "the program ended"
echo "all scale-question checks on a real display passed"
