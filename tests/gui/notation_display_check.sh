#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Notation menu on a real X display, as a user works it, with keys:
# Modeller notation on (Ctrl+M), Scale > H0, output in, Inch fractions 1/64,
# "Coach: 66 ft" typed and calculated; output mm, fractions off, "Platform:
# 10' 6"" typed; Ctrl+Shift+C puts the lines on the clipboard; Ctrl+V pastes
# a cutting list copied in another program; with Modeller notation off,
# typing 16.5 gives the line 16.5.
# Usage: notation_display_check.sh PATH/TO/tarvenix
set -euo pipefail

PROGRAM="$1"
for tool in Xvfb xdotool xclip xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/private_display.sh
source "$HERE/../../scripts/private_display.sh"

WORK="$(mktemp -d)"
APP_PID=""
CLIP_PID=""
cleanup() {
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  [[ -n "$CLIP_PID" ]] && kill "$CLIP_PID" 2>/dev/null || true
  stop_private_display
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  import -window root "${TARVENIX_SCREENSHOT:-/dev/null}" 2>/dev/null || true
  exit 1
}

alive() { kill -0 "$APP_PID" 2>/dev/null; }
settle() { sleep 0.4; }
keys() {
  xdotool key --delay 80 "$@"
  settle
}
typed() {
  xdotool type --delay 60 "$1"
  settle
}
click_at() {  # dx dy
  xdotool mousemove "$((WX + $1))" "$((WY + $2))"
  settle
  xdotool click 1
  settle
}
# The results list as Ctrl+Shift+C copies it.
copied_results() {
  keys ctrl+shift+c
  xclip -o -selection clipboard 2>/dev/null || true
}

start_private_display 1280x1024 || fail "no X display could be started"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
setxkbmap us 2>/dev/null || true
QT_QPA_PLATFORM=xcb "$PROGRAM" >"$WORK/app.log" 2>&1 &
APP_PID=$!

WID="$(xdotool search --sync --onlyvisible --name 'Tarvenix' | head -n1)"
[[ -n "$WID" ]] || fail "the window did not show"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$WID")"
WX=$X
WY=$Y

# Places inside the 756 x 567 window: the input list, the output unit list.
MEMO1=(80 400)
COMBOBOX2=(320 141)

pick_output_unit() {  # the keys that find it in the open list
  click_at "${COMBOBOX2[@]}"
  keys "$@" Return
}

echo "Modeller notation, H0, in, 1/64: Coach: 66 ft"
click_at "${MEMO1[@]}"
keys ctrl+m
# Scale > Railway scales > H0, the sixth entry (Z, N, N (Japan), N (Britain), TT, H0).
keys alt+s Right Down Down Down Down Down Return
pick_output_unit i n
# Notation > Inch fractions > 1/64, by their letters.
keys alt+n f 6
click_at "${MEMO1[@]}"
typed "Coach: 66 ft"
keys F9
alive || fail "the program ended"
RESULTS="$(copied_results)"
EXPECTED=$'***** Skala 1 / 87 *****\nCoach: 66 ft = 9 7/64 in'
[[ "$RESULTS" == "$EXPECTED" ]] || fail "after the first run the results list holds:"$'\n'"$RESULTS"

echo "output mm, fractions off: Platform: 10' 6\""
pick_output_unit m m
keys alt+n f o
click_at "${MEMO1[@]}"
keys ctrl+n
typed "Platform: 10' 6\""
keys F9
RESULTS="$(copied_results)"
EXPECTED+=$'\n***** Skala 1 / 87 *****\nPlatform: 10\' 6" = 36.786 mm'
[[ "$RESULTS" == "$EXPECTED" ]] || fail "after the second run the results list holds:"$'\n'"$RESULTS"

echo "Ctrl+V pastes a cutting list copied in another program"
printf 'Hull: 120 m\n\xc3\x98 mast: 5\x27 6-1/2"\nDeck: 3/64"' | xclip -selection clipboard -quiet >/dev/null 2>&1 &
CLIP_PID=$!
settle
click_at "${MEMO1[@]}"
keys ctrl+n ctrl+v
keys F9
RESULTS="$(copied_results)"
EXPECTED+=$'\n***** Skala 1 / 87 *****\nHull: 120 m = 1379.310 mm\n\xc3\x98 mast: 5\' 6-1/2" = 19.415 mm\nDeck: 3/64" = 0.014 mm'
[[ "$RESULTS" == "$EXPECTED" ]] || fail "after the pasted list the results list holds:"$'\n'"$RESULTS"

echo "Modeller notation off: typing 16.5 gives the line 16.5"
click_at "${MEMO1[@]}"
keys ctrl+m ctrl+n
typed "16.5"
keys F9
RESULTS="$(copied_results)"
EXPECTED+=$'\n***** Skala 1 / 87 *****\n16.5 mm = 0.190 mm'
[[ "$RESULTS" == "$EXPECTED" ]] || fail "after the plain run the results list holds:"$'\n'"$RESULTS"
alive || fail "the program ended"
echo "all notation checks on a real display passed"
