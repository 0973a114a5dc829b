#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window on a private X display with its own session bus and
# accessibility bus, and checks through AT-SPI, as a screen reader sees the
# window, that its controls carry proper names in each language.
# Usage: atspi_names.sh TARVENIX_PROGRAM
# Exit 77 (skipped) when the X server or the AT-SPI tools are missing.
set -euo pipefail

PROGRAM="$1"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PYTHON=/usr/bin/python3  # Debian's, which has the GObject bindings

for tool in Xvfb dbus-run-session "$PYTHON" /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
"$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || { echo "missing AT-SPI bindings"; exit 77; }

# shellcheck source=scripts/private_display.sh
source "$HERE/../../scripts/private_display.sh"
trap stop_private_display EXIT
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Now and then a freshly started Xvfb turns the program's first connection
# away (status 75 from the check); the check then runs again on a new display.
for attempt in 1 2 3; do
  start_private_display 1280x1024
  status=0
  PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- "$PYTHON" "$HERE/atspi_names.py" "$PROGRAM" || status=$?
  stop_private_display
  [[ $status -eq 75 ]] || exit "$status"
  echo "the program could not connect to the display; trying again ($attempt)"
done
exit 1
