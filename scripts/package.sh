#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of Tarvenix the Debian way (dpkg-buildpackage
# with debian/): tarvenix-calc (the tool, its man page and bash completion) and
# tarvenix (the window, its man page, desktop entry, icon and AppStream entry),
# tarvenix-web (the web page, architecture all, built with emscripten),
# from a copy of the sources that git tracks (or of the working tree without
# its build folders), and prints the path of the .changes file.
# Usage: scripts/package.sh [-S | -F]   (-S: the source package only, no build;
#                                       -F: the source package and both binary
#                                       packages; build folder: build-package/,
#                                       or $BUILD_DIR)
# DEB_BUILD_OPTIONS=nocheck leaves out the test suite that the build runs.
# Install them with: sudo apt install ./build-package/tarvenix*_*.deb
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-package}"
# dpkg-buildpackage's choice of what to build: binaries, source only, or both.
case "${1:-}" in
  "") build=-b ;;
  -S) build=-S ;;
  -F) build=-F ;;
  *)
    echo "usage: scripts/package.sh [-S | -F]" >&2
    exit 2
    ;;
esac

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${WEB_PACKAGES[@]}"

version="$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)"
rm -rf "$BUILD_DIR"
source_dir="$BUILD_DIR/tarvenix-$version"
mkdir -p "$source_dir"
# The sources only: what git tracks (with the working tree's changes, files
# deleted there left out), else everything but build folders. A file that
# cannot be copied stops the build with cp's reason.
if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (
    cd "$ROOT"
    git ls-files -z --cached --others --exclude-standard |
      grep -zvxF -f <(git ls-files -z --deleted | tr '\0' '\n') |
      xargs -0 --no-run-if-empty cp --parents -t "$source_dir"
  ) || {
    echo "package.sh: the sources could not all be copied to $source_dir" >&2
    exit 1
  }
else
  tar -C "$ROOT" --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$source_dir" -xf -
fi

# The binary packages (the window, the tool and the web page), the source
# package, or all of them; one .changes file for what was built.
cd "$source_dir"
dpkg-buildpackage -us -uc "$build" -j"$(nproc)" >&2
changes=("$BUILD_DIR"/tarvenix_"$version"_*.changes)
if [[ ${#changes[@]} -ne 1 || ! -f ${changes[0]} ]]; then
  echo "package.sh: dpkg-buildpackage made no single .changes file in $BUILD_DIR" >&2
  exit 1
fi
echo "${changes[0]}"
