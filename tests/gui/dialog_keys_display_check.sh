#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys with Alt and Super in the program's dialogs on a real X display
# (Xvfb), where they reach the dialogs' text fields as the desktop sends
# them: in the save dialog's file name, Alt+Y and Super+A type nothing, so
# the file gets the name typed; in the question before replacing that file,
# Alt+Y still presses Yes. In Find the scale…'s fields they type nothing
# either.
# Usage: dialog_keys_display_check.sh PATH/TO/tarvenix
set -euo pipefail

PROGRAM="$1"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for tool in Xvfb xdotool xclip xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done
# shellcheck source=../../scripts/private_display.sh
source "$HERE/../../scripts/private_display.sh"

WORK="$(mktemp -d)"
APP_PID=""
cleanup() {
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  stop_private_display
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
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# Waits for a shown window named $1 other than the windows $2 (blank
# separated), gives it the keyboard and prints its id.
window_named() {
  local name="$1" known=" ${2:-} " id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null || true); do
      if [[ "$known" != *" $id "* ]]; then
        xdotool windowfocus --sync "$id" 2>/dev/null || true
        settle
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no window \"$name\""
}

# Waits until the window $1 is gone.
window_gone() {
  for _ in $(seq 100); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.1
  done
  fail "the window \"$(xdotool getwindowname "$1")\" stays open"
}

start_private_display 1280x1024 || fail "no X display could be started"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$WORK/out"
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$PROGRAM" >"$WORK/app.log" 2>&1 &
APP_PID=$!

WID="$(timeout 20 xdotool search --sync --onlyvisible --name 'Tarvenix' | head -n1)" || true
[[ -n "$WID" ]] || fail "the window did not show"
sleep 1
xdotool windowfocus --sync "$WID" 2>/dev/null || true
settle
eval "$(xdotool getwindowgeometry --shell "$WID")"
WX=$X
WY=$Y
MEMO1=(80 400)

# English, from the Language menu (Alt+S in German) by its letter.
xdotool key alt+s
settle
xdotool key e
settle

echo "the save dialog's file name: Alt+Y and Super+A type nothing"
xdotool key ctrl+s
DIALOG="$(window_named 'Save As')"
xdotool key ctrl+a
xdotool type --delay 30 "$WORK/out/adir"
xdotool key alt+y super+a alt+5 super+4
settle
xdotool key Return
window_gone "$DIALOG"
SAVED="$(cd "$WORK/out" && ls)"
[[ "$SAVED" == "adir.txt" ]] || fail "the saved file is named \"$SAVED\", not \"adir.txt\""
[[ ! -s "$WORK/out/adir.txt" ]] || fail "the empty results list saved as $(wc -c <"$WORK/out/adir.txt") bytes"

echo "the question before replacing: Alt+Y presses Yes"
xdotool windowfocus --sync "$WID" 2>/dev/null || true
xdotool mousemove "$((WX + MEMO1[0]))" "$((WY + MEMO1[1]))" click 1
settle
xdotool type --delay 50 "5000"
xdotool key F9
settle
xdotool key ctrl+s
DIALOG="$(window_named 'Save As')"
xdotool key ctrl+a
xdotool type --delay 30 "$WORK/out/adir"
xdotool key alt+y super+a
settle
xdotool key Return
QUESTION="$(window_named 'Save As' "$DIALOG")"
xdotool key alt+y
window_gone "$QUESTION"
window_gone "$DIALOG"
alive || fail "the program ended"
SAVED="$(cd "$WORK/out" && ls)"
[[ "$SAVED" == "adir.txt" ]] || fail "the folder holds \"$SAVED\", not only \"adir.txt\""
EXPECTED=$'***** Skala 1 / 1 *****\r\n5000 mm = 5000.000 mm\r\n'
printf '%s' "$EXPECTED" | cmp -s - "$WORK/out/adir.txt" || fail "the replaced file holds: $(cat -A "$WORK/out/adir.txt")"

echo "Find the scale's fields: Alt+Q and Super+X type nothing"
xdotool windowfocus --sync "$WID" 2>/dev/null || true
# The Scale menu by its letter; its last two entries are the questions.
xdotool key alt+s
settle
xdotool key Up Up Return
window_named 'Find the scale' >/dev/null
xdotool type --delay 50 "6655"
xdotool key alt+q super+x
xdotool type --delay 50 " mm"
xdotool key ctrl+a ctrl+c
settle
[[ "$(clipboard)" == "6655 mm" ]] || fail "the full-size length reads \"$(clipboard)\""
xdotool key Escape
settle
alive || fail "the program ended"
echo "all dialog key checks on a real display passed"
