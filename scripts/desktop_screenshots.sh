#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the window on a private X display, for a look at what a user
# sees: light and dark theme, the Language menu with its check mark, the
# Scale menu in each language, the Notation menu with a labelled cutting list
# calculated, the about box, and the window at twice the size
# (QT_SCALE_FACTOR=2). The window alone with that cutting list is the README's
# docs/screenshot.png (window-modeller.png).
# Usage: scripts/desktop_screenshots.sh [OUT_DIR]   (build directory: build/, or $BUILD_DIR)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
OUT="${1:-$BUILD_DIR/screenshots}"
mkdir -p "$OUT"
# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${SCREENSHOT_PACKAGES[@]}"
cmake --build "$BUILD_DIR" --target window_preview >/dev/null

# shellcheck source=scripts/private_display.sh
source "$ROOT/scripts/private_display.sh"
trap stop_private_display EXIT
start_private_display 1600x1300
export QT_QPA_PLATFORM=xcb

shoot() {
  local name="$1"
  shift
  "$BUILD_DIR/window_preview" "$@" &
  local program=$!
  sleep 3
  import -window root "$OUT/$name.png"
  kill "$program"
  wait "$program" 2>/dev/null || true
  echo "$OUT/$name.png"
}

shoot light
shoot dark --dark
shoot dark-language-menu --dark --polish --language-menu
shoot language-menu --german --language-menu
shoot options-menu --german --options-menu
shoot scale-menu-english --scale-menu
shoot scale-menu-polish --polish --scale-menu
shoot scale-menu-german --german --scale-menu
shoot dark-about --dark --about
shoot notation-menu --modeller --notation-menu
shoot notation-menu-german --german --modeller --notation-menu
# The window alone, as the README shows it.
"$BUILD_DIR/window_preview" --modeller &
program=$!
sleep 3
import -window "$(xdotool search --sync --onlyvisible --name 'Tarvenix' | head -n1)" "$OUT/window-modeller.png"
kill "$program"
wait "$program" 2>/dev/null || true
echo "$OUT/window-modeller.png"
QT_SCALE_FACTOR=2 shoot hidpi-dark --dark --language-menu
