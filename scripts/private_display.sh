# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server (Xvfb) on a display number nobody uses, for checks and
# pictures that need a real display. Sourced by scripts/desktop_screenshots.sh,
# tests/desktop/atspi_names.sh and the real-display checks in tests/gui/.
#   start_private_display 1280x1024   exports DISPLAY; stop_private_display ends it.

PRIVATE_DISPLAY_PID=""

start_private_display() {
  local size="$1" attempt
  for attempt in 1 2 3; do
    start_xvfb "$size" && return 0
    stop_private_display
  done
  echo "no private X display could be started" >&2
  return 1
}

# One try: Xvfb picks a free display number itself and writes it to the pipe;
# the display counts once a client gets an answer from it.
start_xvfb() {
  local size="$1" fifo n
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  # -r: no key repeats. A check types with xdotool; on a loaded machine the
  # release of a key can come later than the repeat delay, and the server
  # would type the key again ("20000" became "200000000000").
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -r 3>"$fifo" >/dev/null 2>&1 &
  PRIVATE_DISPLAY_PID=$!
  n=""
  read -r -t 20 n <"$fifo" || true
  rm -f "$fifo"
  [[ -n "$n" ]] || return 1
  for _ in $(seq 1 50); do
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    kill -0 "$PRIVATE_DISPLAY_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

stop_private_display() {
  [[ -n "$PRIVATE_DISPLAY_PID" ]] || return 0
  kill "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
  wait "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
  PRIVATE_DISPLAY_PID=""
}
