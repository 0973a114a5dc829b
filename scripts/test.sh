#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest.
# Usage: scripts/test.sh            (build directory: build/, or $BUILD_DIR)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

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

# The core and the tool built for arm64 (the software extended arithmetic) and
# run under qemu-user, against the exact model and this build's tool.
X86_CALC="$BUILD_DIR/cli/tarvenix-calc" CROSS_BUILD_DIR="$BUILD_DIR/cross-arm64" "$ROOT/scripts/cross_test.sh" arm64
