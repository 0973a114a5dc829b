#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Scale menu, Copy results and Ctrl+Q on a private X display, seen and
# driven as a screen reader and a user would: over AT-SPI, with real keys
# (xdotool) and the real clipboard (xclip).
# Usage: scale_menu_check.sh TARVENIX_PROGRAM TARVENIX_CALC
# Exit 77 (skipped) when the X server or the AT-SPI tools are missing.
set -euo pipefail

PROGRAM="$1"
TOOL="$2"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PYTHON=/usr/bin/python3  # Debian's, which has the GObject bindings

for tool in Xvfb xdotool xclip dbus-run-session "$PYTHON" /usr/libexec/at-spi-bus-launcher; do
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
# As in atspi_names.sh: a display that turns the program away is replaced.
for attempt in 1 2 3; do
  start_private_display 1280x1024
  status=0
  PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- "$PYTHON" "$HERE/scale_menu_check.py" "$PROGRAM" "$TOOL" || status=$?
  stop_private_display
  [[ $status -eq 75 ]] || exit "$status"
  echo "the program could not connect to the display; trying again ($attempt)"
done
exit 1
