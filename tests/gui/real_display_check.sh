#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on a real X display what the offscreen platform cannot show: paste
# with nothing to paste (a fresh display where no program owns the clipboard
# or the selection), keys typed with Alt and Super, and the menu's letters.
# Usage: real_display_check.sh PATH/TO/tarvenix
set -euo pipefail

PROGRAM="$1"
for tool in Xvfb xdotool xclip; do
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
  exit 1
}

alive() { kill -0 "$APP_PID" 2>/dev/null; }

settle() { sleep 0.4; }

# Window geometry: X, Y (client area, below no frame: there is no window
# manager) and the places of the controls inside the 756 x 567 window.
click_at() {  # dx dy [button]
  xdotool mousemove "$((WX + $1))" "$((WY + $2))"
  settle
  xdotool click "${3:-1}"
  settle
}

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
if xclip -o -selection clipboard >/dev/null 2>&1 || xclip -o -selection primary >/dev/null 2>&1; then
  fail "the display is not fresh: something owns the clipboard or the selection"
fi

# Memo1 (input list) lies at the left of the values group, Edit2 in the scale group.
MEMO1=(80 400)
MEMO2=(250 400)
EDIT2=(520 141)

echo "paste with nothing to paste"
click_at "${MEMO1[@]}"
xdotool key shift+Insert
settle
alive || fail "Shift+Insert in the input list ended the program"
click_at "${MEMO1[@]}" 2
alive || fail "a middle click in the input list ended the program"
click_at "${MEMO1[@]}" 3
xdotool key Escape
settle
alive || fail "the input list's context menu ended the program"
click_at "${EDIT2[@]}"
xdotool key shift+Insert
click_at "${EDIT2[@]}" 2
alive || fail "pasting into a scale field ended the program"
click_at "${MEMO2[@]}" 2
xdotool key shift+Insert
settle
alive || fail "pasting into the results list ended the program"

echo "keys with Alt and Super, then Calculate from the menu by its letter"
click_at "${MEMO1[@]}"
xdotool key 1 2 alt+k alt+minus super+x alt+5 alt+comma super+4 5 Return 7
settle
xdotool key alt+o
settle
xdotool key c
settle
alive || fail "the program ended during the run"

# Select the whole results list with the mouse: from below its last line to
# above its first; the selection is then the X primary selection.
xdotool mousemove "$((WX + 300))" "$((WY + 500))" mousedown 1
settle
xdotool mousemove "$((WX + 250))" "$((WY + 300))"
settle
xdotool mousemove "$((WX + 180))" "$((WY + 150))"
settle
xdotool mouseup 1
settle
RESULTS="$(xclip -o -selection primary 2>/dev/null || true)"
EXPECTED=$'***** Skala 1 / 1 *****\n125 mm = 125.000 mm\n7 mm = 7.000 mm'
if [[ "$RESULTS" != "$EXPECTED" ]]; then
  import -window root "${TARVENIX_SCREENSHOT:-/dev/null}" 2>/dev/null || true
  fail "results list holds:"$'\n'"$RESULTS"
fi
alive || fail "the program ended"
echo "all real-display checks passed"
