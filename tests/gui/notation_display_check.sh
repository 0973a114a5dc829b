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
# shellcheck source=display_check.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/display_check.sh"
# The results list as Ctrl+Shift+C copies it.
copied_results() {
  keys ctrl+shift+c
  clipboard
}

start_program "$PROGRAM"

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
ALSO_STOP+=("$!")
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
