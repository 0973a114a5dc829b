#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core's fuzz target (the TARVENIX_BUILD_FUZZ build: clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and runs it.
# Usage: fuzz/run.sh [SECONDS] (default 300; build directory: build-fuzz/, or $FUZZ_DIR)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_TO_RUN="${1:-300}"
OUT="${FUZZ_DIR:-$ROOT/build-fuzz}"
mkdir -p "$OUT/corpus"

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${FUZZ_PACKAGES[@]}"

cmake -S "$ROOT" -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTARVENIX_BUILD_FUZZ=ON \
  -DTARVENIX_BUILD_GUI=OFF -DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF
cmake --build "$OUT" --target fuzz_core

# Seeds: typical lines and the awkward ones.
printf '1\n50\n5000\n12.5\n' > "$OUT/corpus/typical"
printf '1\n0\n0\n5\n' > "$OUT/corpus/zero"
printf '$FFFFFFFF\n-2147483648\n1e6000\n-0\n1e5000\n' > "$OUT/corpus/extremes"
printf '12.5e3' > "$OUT/corpus/line"
printf '1\n1\n1.2e36\n1.234e40\n.\n5.\nE5\n0.0625\n' > "$OUT/corpus/forms"

"$OUT/fuzz/fuzz_core" -max_total_time="$SECONDS_TO_RUN" -max_len=4096 -timeout=10 -artifact_prefix="$OUT/" "$OUT/corpus"
