#!/usr/bin/env bash
# Builds the Debian package of Tarvenix (both programs, their man pages, the
# desktop entry, the icon, the AppStream entry and the bash completion) and
# prints the path of the .deb file.
# Usage: scripts/package.sh        (build directory: build-package/, or $BUILD_DIR)
# Install it with: sudo apt install ./build-package/package/tarvenix_*.deb
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-package}"

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# A build directory of its own needs neither the tests nor the benchmarks; one
# that is already set up (by scripts/test.sh, say) keeps its settings.
if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF >&2
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" >&2

# The package directory is set in cmake/Packaging.cmake; a fresh run leaves
# exactly one package there.
rm -f "$BUILD_DIR"/package/*.deb
(cd "$BUILD_DIR" && cpack --config CPackConfig.cmake -G DEB) >&2
packages=("$BUILD_DIR"/package/*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f ${packages[0]} ]]; then
  echo "package.sh: cpack made no single .deb file in $BUILD_DIR/package" >&2
  exit 1
fi
echo "${packages[0]}"
