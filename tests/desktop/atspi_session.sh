# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Python check of the window on a private X display with its own
# session bus and accessibility bus, as a screen reader sees the window.
# Sourced by the checks; run_atspi_check never returns.
#   run_atspi_check "TOOL..." CHECK.py ARGS...
# Exit 77 (skipped) when the X server, the AT-SPI tools or one of TOOLs are
# missing.

ATSPI_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ATSPI_PYTHON=/usr/bin/python3  # Debian's, which has the GObject bindings

run_atspi_check() {
  local extra_tools="$1" check="$2"
  shift 2
  local tool
  # shellcheck disable=SC2086  # a list of names
  for tool in Xvfb dbus-run-session "$ATSPI_PYTHON" /usr/libexec/at-spi-bus-launcher $extra_tools; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
  done
  "$ATSPI_PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "missing AT-SPI bindings"; exit 77; }

  # shellcheck source=scripts/private_display.sh
  source "$ATSPI_HERE/../../scripts/private_display.sh"
  trap stop_private_display EXIT
  export QT_QPA_PLATFORM=xcb
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export NO_AT_BRIDGE=0
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  # Now and then a freshly started Xvfb turns the program's first connection
  # away (status 75 from the check); the check then runs again on a new display.
  local attempt status
  for attempt in 1 2 3; do
    start_private_display 1280x1024
    status=0
    PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- "$ATSPI_PYTHON" "$ATSPI_HERE/$check" "$@" || status=$?
    stop_private_display
    [[ $status -eq 75 ]] || exit "$status"
    echo "the program could not connect to the display; trying again ($attempt)"
  done
  exit 1
}
