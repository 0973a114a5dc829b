#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Scale menu's questions on a real X display (Xvfb), by keys alone: Find
# the scale… reads two lengths and Use writes 37 / 2662 into the scale
# fields, which a run and Ctrl+Shift+C then show; Scale speed… answers
# the full-size speed of 3 m in 6 s at that scale, read
# back from its answer field through the clipboard, against the tool's answer;
# Areas and weights… gives 850 kg at that scale as the tool does; Print scale
# rule… saves the rule as SVG under a name typed without its extension.
# Usage: scale_questions_display_check.sh PATH/TO/tarvenix PATH/TO/tarvenix-calc
set -euo pipefail

PROGRAM="$1"
CALC="$2"
# shellcheck source=display_check.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/display_check.sh"
SETTLE_SECONDS=0.5
start_program "$PROGRAM"
MEMO1=(80 400)

echo "Find the scale: 6655 mm measured as 92.5 mm, Use"
click_at "${MEMO1[@]}"
xdotool type --delay 50 "2662"
# The Scale menu by its letter; its last two entries are the questions.
xdotool key alt+s
settle
xdotool key Up Up Up Up Return
window_named 'Find the scale' >/dev/null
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
xdotool key Up Up Up Return
window_named 'Scale speed' >/dev/null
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

echo "Areas and weights: 850 kg at 37 / 2662, to the model's size"
xdotool windowfocus --sync "$WID" 2>/dev/null || true
xdotool key alt+s
settle
xdotool key Up Return
window_named 'Areas and weights' >/dev/null
# The measure list has the focus: W picks Weight; Alt+V moves to the value.
xdotool key w
xdotool key alt+v
xdotool type --delay 50 "850 kg"
settle
# The answer by its letter; the keyboard selects and copies its text.
xdotool key alt+a ctrl+a ctrl+c
settle
WEIGHT="$(clipboard)"
[[ "$WEIGHT" == "$("${CALC}" --scale-weight -s 37:2662 "850 kg")" ]] || fail "the weight reads \"$WEIGHT\""
xdotool key Escape
settle
alive || fail "the program ended"

echo "Print scale rule: Save as SVG under a name without its extension"
RULE_FOLDER="$(mktemp -d)"
xdotool windowfocus --sync "$WID" 2>/dev/null || true
xdotool key alt+s
settle
xdotool key Up Up Return
window_named 'Print scale rule' >/dev/null
xdotool key alt+v
window_named 'Save' >/dev/null
xdotool type --delay 20 "$RULE_FOLDER/rule"
xdotool key Return
settle
[[ -s "$RULE_FOLDER/rule.svg" ]] || fail "no rule.svg in $RULE_FOLDER: $(ls -A "$RULE_FOLDER")"
grep -q '<title>37 / 2662 (ft)</title>' "$RULE_FOLDER/rule.svg" || fail "rule.svg is titled: $(grep -o '<title>[^<]*' "$RULE_FOLDER/rule.svg")"
rm -rf "$RULE_FOLDER"
xdotool key Escape
settle
alive || fail "the program ended"
echo "all scale-question checks on a real display passed"
