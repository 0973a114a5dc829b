#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test through ctest.
# Then builds the core, tarvenix-calc and their tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs those tests too,
# then cross-builds them for arm64 and runs them under qemu-user, and last
# builds the web page and the tool for WebAssembly and tests them (under
# Node.js against this build's tool, and in headless Chromium).
# Usage: scripts/test.sh            (build directories: build/ and build-sanitize/,
#                                    or $BUILD_DIR and $SANITIZE_BUILD_DIR)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
SANITIZE_BUILD_DIR="${SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PRINT_TEST_PACKAGES[@]}"

cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVENIX_BUILD_TESTS=ON -DTARVENIX_BUILD_BENCH=ON
cmake --build "$BUILD_DIR" -j "$(nproc)"

# Window tests run without a display.
export QT_QPA_PLATFORM=offscreen
# The print test's printer: a private CUPS server with a PDF queue as its
# default printer, for as long as the tests run (as root only; else it skips).
# shellcheck source=scripts/cups_test_printer.sh
source "$ROOT/scripts/cups_test_printer.sh"
trap stop_test_printer EXIT
start_test_printer
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"

# The sanitized build: any undefined behaviour or bad memory access ends the
# test program that meets it, so the test fails. The window stays out of it.
cmake -S "$ROOT" -B "$SANITIZE_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVENIX_SANITIZE=ON \
  -DTARVENIX_BUILD_GUI=OFF -DTARVENIX_BUILD_TESTS=ON -DTARVENIX_BUILD_BENCH=OFF
cmake --build "$SANITIZE_BUILD_DIR" -j "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir "$SANITIZE_BUILD_DIR" --output-on-failure -j "$(nproc)"

# The core and the tool built for arm64 (the software extended arithmetic) and
# run under qemu-user, against the exact model and this build's tool.
X86_CALC="$BUILD_DIR/cli/tarvenix-calc" CROSS_BUILD_DIR="$BUILD_DIR/cross-arm64" "$ROOT/scripts/cross_test.sh" arm64

# The tool as WebAssembly against this build's tool, and the web page in
# headless Chromium.
X86_CALC="$BUILD_DIR/cli/tarvenix-calc" WEB_BUILD_DIR="$BUILD_DIR/web" "$ROOT/scripts/web_test.sh"
