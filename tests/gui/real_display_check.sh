#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on a real X display what the offscreen platform cannot show: paste
# with nothing to paste (a fresh display where no program owns the clipboard
# or the selection), keys typed with Alt and Super, and the menu's letters.
# Usage: real_display_check.sh PATH/TO/tarvenix
set -euo pipefail

PROGRAM="$1"
# shellcheck source=display_check.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/display_check.sh"
# Places are taken inside the 756 x 567 window (its client area: there is no
# window manager to frame it).
start_program "$PROGRAM"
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
