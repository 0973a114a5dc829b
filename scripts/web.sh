#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page with Debian's emscripten (installed when missing) and
# serves it at http://127.0.0.1:8087/ until Ctrl+C; PORT changes the port.
# With --build-only it builds and prints the page's folder.
# Build folder: build-web/ (or $WEB_BUILD_DIR).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${WEB_BUILD_DIR:-$ROOT/build-web}"
PORT="${PORT:-8087}"

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${WEB_PACKAGES[@]}"

# emscripten's own scripts need their Node.js modules (Debian's) also under
# a Node.js that is not Debian's.
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/emscripten.cmake" \
    -DTARVENIX_BUILD_GUI=OFF -DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" --target tarvenix_web_page
SITE="$BUILD/web/site"
if [ "${1:-}" = --build-only ]; then
  echo "$SITE"
  exit 0
fi
exec python3 "$ROOT/web/serve.py" "$SITE" "$PORT"
