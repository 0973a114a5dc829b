#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the window program and starts it.
# Usage: scripts/run.sh            (build directory: build/, or $BUILD_DIR)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}"

# A first build here needs neither the tests nor the benchmarks; a build
# directory that scripts/test.sh set up keeps its settings.
options=()
if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
  options=(-DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF)
fi
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
cmake --build "$BUILD_DIR" -j "$(nproc)" --target tarvenix tarvenix-calc

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Tarvenix is built ($BUILD_DIR/app/tarvenix), but there is no display to open its window on." >&2
  echo "Run this from a desktop session, or set DISPLAY (for example under Xvfb: DISPLAY=:1)." >&2
  exit 1
fi
exec "$BUILD_DIR/app/tarvenix" "$@"
