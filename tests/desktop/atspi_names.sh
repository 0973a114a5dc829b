#!/usr/bin/env bash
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

# A display number nobody uses.
display=""
for n in $(seq 70 130); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "no free display"; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [[ -e /tmp/.X11-unix/X${display#:} ]] && break
  sleep 0.1
done

export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- "$PYTHON" "$HERE/atspi_names.py" "$PROGRAM"
