# A private X server (Xvfb) on a display number nobody uses, for checks and
# pictures that need a real display. Sourced by scripts/desktop_screenshots.sh
# and tests/desktop/atspi_names.sh.
#   start_private_display 1280x1024   exports DISPLAY; stop_private_display ends it.

PRIVATE_DISPLAY_PID=""

start_private_display() {
  local size="$1" n
  DISPLAY=""
  for n in $(seq 70 130); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then DISPLAY=":$n"; break; fi
  done
  [[ -n "$DISPLAY" ]] || { echo "no free X display" >&2; return 1; }
  Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  PRIVATE_DISPLAY_PID=$!
  for _ in $(seq 1 100); do
    [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break
    sleep 0.1
  done
  export DISPLAY
}

stop_private_display() {
  [[ -n "$PRIVATE_DISPLAY_PID" ]] || return 0
  kill "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
  wait "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
  PRIVATE_DISPLAY_PID=""
}
