#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of Tarvenix the Debian way (dpkg-buildpackage
# with debian/): tarvenix-calc (the tool, its man page and bash completion) and
# tarvenix (the window, its man page, desktop entry, icon and AppStream entry),
# tarvenix-web (the web page, architecture all, built with emscripten),
# from a copy of the sources that git tracks (or of the working tree without
# its build folders), and prints the path of the .changes file.
# Usage: scripts/package.sh [-S]   (-S: the source package too; build folder:
#                                   build-package/, or $BUILD_DIR)
# DEB_BUILD_OPTIONS=nocheck leaves out the test suite that the build runs.
# Install them with: sudo apt install ./build-package/tarvenix*_*.deb
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-package}"
SOURCE_TOO=0
[[ "${1:-}" == "-S" ]] && SOURCE_TOO=1

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${WEB_PACKAGES[@]}"

version="$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)"
rm -rf "$BUILD_DIR"
source_dir="$BUILD_DIR/tarvenix-$version"
mkdir -p "$source_dir"
# The sources only: what git tracks (with the working tree's changes), else
# everything but build folders.
if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$ROOT" ls-files -z --cached --others --exclude-standard |
    (cd "$ROOT" && xargs -0 cp --parents -t "$source_dir" 2>/dev/null || true)
else
  tar -C "$ROOT" --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$source_dir" -xf -
fi

# The binary packages; with -S also the source package, and then one
# .changes file for all of them.
cd "$source_dir"
if ((SOURCE_TOO)); then
  dpkg-buildpackage -us -uc -F -j"$(nproc)" >&2
else
  dpkg-buildpackage -us -uc -b -j"$(nproc)" >&2
fi
changes=("$BUILD_DIR"/tarvenix_"$version"_*.changes)
if [[ ${#changes[@]} -ne 1 || ! -f ${changes[0]} ]]; then
  echo "package.sh: dpkg-buildpackage made no single .changes file in $BUILD_DIR" >&2
  exit 1
fi
echo "${changes[0]}"
