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
# shellcheck source=display_check.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/display_check.sh"
SETTLE_SECONDS=0.5

# Waits until the window $1 is gone.
window_gone() {
  for _ in $(seq 100); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.1
  done
  fail "the window \"$(xdotool getwindowname "$1")\" stays open"
}

start_program "$PROGRAM"
mkdir -p "$WORK/out"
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
# The Scale menu by its letter; its last four entries are the questions,
# Find the scale… the first of them.
xdotool key alt+s
settle
xdotool key Up Up Up Up Return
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
