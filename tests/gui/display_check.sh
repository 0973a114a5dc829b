# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the real-display checks in this folder share: the tools they need, the
# program on a private X display (Xvfb) with a home of its own, and the
# helpers that work it as a user does. Sourced by each check, which then
# calls start_program.
#   start_program PROGRAM   starts the display and the program, waits for
#                           its window and sets WID and its place WX, WY
#   fail MESSAGE            says what failed, with the program's output, and
#                           ends the check (a picture of the screen goes to
#                           $TARVENIX_SCREENSHOT when that is set)
#   ALSO_STOP               more processes of the check to stop at its end
#   SETTLE_SECONDS          how long a key or click is given to take effect

for tool in Xvfb xdotool xclip xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done
# shellcheck source=../../scripts/private_display.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../scripts/private_display.sh"

WORK="$(mktemp -d)"
APP_PID=""
ALSO_STOP=()
SETTLE_SECONDS=0.4

stop_check() {
  local pid
  for pid in "$APP_PID" "${ALSO_STOP[@]}"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  done
  stop_private_display
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap stop_check EXIT

fail() {
  echo "FAIL: $*"
  cat "$WORK/app.log" 2>/dev/null || true
  [[ -n "${TARVENIX_SCREENSHOT:-}" ]] && import -window root "$TARVENIX_SCREENSHOT" 2>/dev/null || true
  exit 1
}

alive() { kill -0 "$APP_PID" 2>/dev/null; }
settle() { sleep "$SETTLE_SECONDS"; }
keys() {
  xdotool key --delay 80 "$@"
  settle
}
typed() {
  xdotool type --delay 60 "$1"
  settle
}
# A click at dx, dy inside the window (with button $3, else the left one).
click_at() {
  xdotool mousemove "$((WX + $1))" "$((WY + $2))"
  settle
  xdotool click "${3:-1}"
  settle
}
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

start_program() {
  start_private_display 1280x1024 || fail "no X display could be started"
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  setxkbmap us 2>/dev/null || true
  QT_QPA_PLATFORM=xcb "$1" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WID="$(timeout 20 xdotool search --sync --onlyvisible --name 'Tarvenix' | head -n1)" || true
  [[ -n "$WID" ]] || fail "the window did not show"
  sleep 1
  # With no window manager, the window has the keyboard only when given it.
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  settle
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WX=$X
  WY=$Y
}
