#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page and the tool for WebAssembly with Debian's emscripten
# and tests them: the tool under Node.js against the x86-64 tool, byte for
# byte (tests/web/wasm_tool_test.sh), and the page in headless Chromium
# (tests/web/page_test.py, with axe-core from npm as tests/web/package-lock.json
# pins it). Installs what it needs. Screenshots at 360 and 1280 pixels are left
# in the build folder's screenshots/.
# Usage: scripts/web_test.sh [all|tool|page]
#   (build folder: build-web/, or $WEB_BUILD_DIR; the x86-64 tool: $X86_CALC,
#    else built there too; WEB_LINES random lines, default a million)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PARTS="${1:-all}"
BUILD="${WEB_BUILD_DIR:-$ROOT/build-web}"
LINES="${WEB_LINES:-1000000}"
if [ "$PARTS" != all ] && [ "$PARTS" != tool ] && [ "$PARTS" != page ]; then
  echo "usage: $0 [all|tool|page]" >&2
  exit 2
fi

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${WEB_TEST_PACKAGES[@]}"
# npm for axe-core: Debian's, unless a Node.js with its own npm is installed.
command -v npm >/dev/null || ensure_packages npm

export NODE_PATH=/usr/share/nodejs
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/emscripten.cmake" \
    -DTARVENIX_BUILD_GUI=OFF -DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" --target tarvenix_web_page tarvenix-calc

X86_CALC="${X86_CALC:-}"
if [ -z "$X86_CALC" ]; then
  cmake -S "$ROOT" -B "$BUILD/x86-64" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVENIX_BUILD_GUI=OFF \
    -DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF >/dev/null
  cmake --build "$BUILD/x86-64" --target tarvenix-calc
  X86_CALC="$BUILD/x86-64/cli/tarvenix-calc"
fi

if [ "$PARTS" != page ]; then
  # The WebAssembly tool as a command: Node.js 18 and later run emscripten
  # 3.1.6's output only with their own fetch switched off.
  WASM_CALC="$BUILD/tarvenix-calc-wasm"
  cat > "$WASM_CALC" <<WRAPPER
#!/bin/sh
NODE_PATH=/usr/share/nodejs exec node --no-experimental-fetch "$BUILD/cli/tarvenix-calc.js" "\$@"
WRAPPER
  chmod +x "$WASM_CALC"
  "$ROOT/tests/web/wasm_tool_test.sh" "$X86_CALC" "$WASM_CALC" "$LINES"
fi

if [ "$PARTS" != tool ]; then
  NPM="$BUILD/npm"
  mkdir -p "$NPM"
  cp "$ROOT/tests/web/package.json" "$ROOT/tests/web/package-lock.json" "$NPM/"
  (cd "$NPM" && npm ci --no-audit --no-fund --silent)
  # Debian's Python, where Debian's selenium is.
  /usr/bin/python3 "$ROOT/tests/web/page_test.py" "$BUILD/web/site" "$X86_CALC" \
    "$NPM/node_modules/axe-core/axe.min.js" "$BUILD/screenshots"
fi
echo "web tests passed"
