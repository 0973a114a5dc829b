# A private X server (Xvfb) on a display number nobody uses, for checks and
# pictures that need a real display. Sourced by scripts/desktop_screenshots.sh
# and tests/desktop/atspi_names.sh.
#   start_private_display 1280x1024   exports DISPLAY; stop_private_display ends it.

PRIVATE_DISPLAY_PID=""

start_private_display() {
  local size="$1" fifo n
  # Xvfb picks a free display number itself and writes it to the pipe once
  # it accepts connections.
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  PRIVATE_DISPLAY_PID=$!
  n=""
  read -r -t 20 n <"$fifo" || true
  rm -f "$fifo"
  if [[ -z "$n" ]]; then
    echo "no private X display could be started" >&2
    stop_private_display
    return 1
  fi
  export DISPLAY=":$n"
}

stop_private_display() {
  [[ -n "$PRIVATE_DISPLAY_PID" ]] || return 0
  kill "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
  wait "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
  PRIVATE_DISPLAY_PID=""
}
