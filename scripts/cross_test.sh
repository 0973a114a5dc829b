#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core, the tool and the core's tests for another processor
# (the software extended arithmetic; on i386 the x87 unit), runs them under
# qemu-user and compares the tool's output with the x86-64 build's, byte for
# byte: on the exact model's runs (both must match the model) and on a million
# random lines under several conversions; checks the target's readings of
# units and inch fractions against exact rationals. With `core`, builds and
# runs the core's tests only. Installs what it needs.
# Usage: scripts/cross_test.sh arm64|armhf|ppc64el|s390x|i386 [all|core]
#   (build folder: build-ARCH/, or $CROSS_BUILD_DIR; the x86-64 tool: $X86_CALC, else built there too)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ARCH="${1:-}"
PARTS="${2:-all}"
# Debian's architecture name: the GNU triplet (and toolchain file) and the emulator.
declare -A TRIPLETS=([arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf [ppc64el]=powerpc64le-linux-gnu
  [s390x]=s390x-linux-gnu [i386]=i686-linux-gnu)
declare -A EMULATORS=([arm64]=qemu-aarch64 [armhf]=qemu-arm [ppc64el]=qemu-ppc64le [s390x]=qemu-s390x
  [i386]=qemu-i386)
# Where the x87 unit is there the core uses it, and the software arithmetic
# (compiled for that processor) is compared with it bit for bit.
declare -A CORE_TESTS=([arm64]="core_tests notation_tests" [armhf]="core_tests notation_tests"
  [ppc64el]="core_tests notation_tests" [s390x]="core_tests notation_tests"
  [i386]="core_tests notation_tests soft_extended_tests")
if [ -z "$ARCH" ] || [ -z "${TRIPLETS[$ARCH]:-}" ] || { [ "$PARTS" != all ] && [ "$PARTS" != core ]; }; then
  echo "usage: $0 arm64|armhf|ppc64el|s390x|i386 [all|core]" >&2
  exit 2
fi
TRIPLET="${TRIPLETS[$ARCH]}"
QEMU="${EMULATORS[$ARCH]}"
BUILD="${CROSS_BUILD_DIR:-$ROOT/build-$ARCH}"
LINES="${CROSS_LINES:-1000000}"
MODEL_RUNS="${CROSS_MODEL_RUNS:-60}"
JOBS="$(nproc)"

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${CROSS_PACKAGES[@]}" "${CROSS_COMPILER_PACKAGES[$ARCH]}"

# GoogleTest for the target, from Debian's sources.
GTEST="$BUILD/googletest"
if [ ! -f "$GTEST/prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$GTEST/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/$TRIPLET.cmake" -DCMAKE_INSTALL_PREFIX="$GTEST/prefix" >/dev/null
  cmake --build "$GTEST/build" -j "$JOBS" --target install >/dev/null
fi

cmake -S "$ROOT" -B "$BUILD/target" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/$TRIPLET.cmake" -DTARVENIX_BUILD_GUI=OFF -DTARVENIX_BUILD_BENCH=OFF \
  -DGTest_DIR="$GTEST/prefix/lib/cmake/GTest" >/dev/null
read -r -a TESTS <<< "${CORE_TESTS[$ARCH]}"
TARGETS=("${TESTS[@]}")
[ "$PARTS" = core ] || TARGETS+=(tarvenix-calc)
cmake --build "$BUILD/target" -j "$JOBS" --target "${TARGETS[@]}"

for test in "${TESTS[@]}"; do
  echo "== $test under $QEMU"
  "$QEMU" -L "/usr/$TRIPLET" "$BUILD/target/tests/$test" --gtest_brief=1
done
if [ "$PARTS" = core ]; then
  echo "core tests on $ARCH passed"
  exit 0
fi

X86_CALC="${X86_CALC:-}"
if [ -z "$X86_CALC" ]; then
  cmake -S "$ROOT" -B "$BUILD/x86-64" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVENIX_BUILD_GUI=OFF \
    -DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF >/dev/null
  cmake --build "$BUILD/x86-64" -j "$JOBS" --target tarvenix-calc
  X86_CALC="$BUILD/x86-64/cli/tarvenix-calc"
fi

# The target's tool as a command the tests can start.
TARGET_CALC="$BUILD/tarvenix-calc-$ARCH"
cat > "$TARGET_CALC" <<WRAPPER
#!/bin/sh
exec $QEMU -L /usr/$TRIPLET "$BUILD/target/cli/tarvenix-calc" "\$@"
WRAPPER
chmod +x "$TARGET_CALC"
echo "Running on $("$TARGET_CALC" --version | head -n 1) under $QEMU"

echo "== the exact model's runs ($MODEL_RUNS), both builds"
python3 "$ROOT/tests/reference/differential_test.py" "$TARGET_CALC" "$MODEL_RUNS"
python3 "$ROOT/tests/reference/differential_test.py" "$X86_CALC" "$MODEL_RUNS"

echo "== the readings of units, inch fractions and CSV against exact rationals ($MODEL_RUNS runs) on $ARCH"
python3 "$ROOT/tests/reference/reading_test.py" "$TARGET_CALC" "$MODEL_RUNS"

echo "== $LINES random lines, byte for byte against x86-64"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
python3 "$ROOT/tests/reference/random_lines.py" "$LINES" > "$WORK/input.txt"
# Conversions from millimetres with a factor of at most one, so that no line
# of the input overflows and every line is compared (the exact model's runs
# cover the faults).
for conversion in "--from mm --to cm --scale 1/50" "--from mm --to yd --scale 87/7" "--from mm --to in --scale -3/700" \
  "--from mm --to ft --scale 1/1000" "--from mm --to m --scale 1/1"; do
  for build in x86-64 "$ARCH"; do
    calc="$X86_CALC"
    [ "$build" = x86-64 ] || calc="$TARGET_CALC"
    status=0
    # shellcheck disable=SC2086 # the conversion's options are words
    "$calc" $conversion < "$WORK/input.txt" > "$WORK/$build.txt" 2>&1 || status=$?
    echo "exit status $status" >> "$WORK/$build.txt"
  done
  if ! cmp "$WORK/x86-64.txt" "$WORK/$ARCH.txt"; then
    echo "FAILED: $conversion differs on $ARCH" >&2
    exit 1
  fi
  echo "identical: $conversion ($(($(wc -l < "$WORK/$ARCH.txt") - 2)) result lines, $(tail -n 1 "$WORK/$ARCH.txt"))"
done
echo "cross test on $ARCH passed"
