#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/package.sh -S makes the source package alone, without building
# anything: one .changes file for the source, no binary package, and a tarball
# that holds sources only (no compiled Python files, no build folders). A file
# that cannot be copied into the package's folder (here: under a file-size
# limit) stops it with the reason instead of leaving the file out.
# The AppStream entry of the window names only the window's own binary: the
# tool is a package of its own.
# Usage: tests/package/source_package_test.sh
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for tool in dpkg-buildpackage dpkg-source tar; do
  if ! command -v "$tool" >/dev/null; then
    echo "source_package_test: $tool is missing (scripts/test.sh installs it)" >&2
    exit 1
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# --- The source package alone.
start=$SECONDS
changes="$(BUILD_DIR="$scratch/source" "$ROOT/scripts/package.sh" -S 2>"$scratch/source.err")"
status=$?
echo "package.sh -S: status $status in $((SECONDS - start)) s, $changes"
if ((status != 0)); then
  cat "$scratch/source.err"
  fail "package.sh -S failed"
else
  [[ "$(sed -n 's/^Architecture: //p' "$changes")" == "source" ]] ||
    fail "the .changes file is for '$(sed -n 's/^Architecture: //p' "$changes")', not for the source alone"
  debs="$(find "$scratch/source" -name '*.deb' -o -name 'obj-*' -type d)"
  [[ -z "$debs" ]] || fail "package.sh -S built binaries: $debs"
  tarball="$(ls "$scratch"/source/tarvenix_*.tar.* 2>/dev/null | head -1)"
  if [[ -z "$tarball" ]]; then
    fail "no source tarball in $scratch/source"
  else
    listing="$(tar -tf "$tarball")"
    unwanted="$(grep -E '(^|/)(__pycache__/|[^/]*\.py[co]$|build-[^/]*/|build/)' <<<"$listing")"
    [[ -z "$unwanted" ]] || fail "the source tarball holds what is no source: $unwanted"
    grep -q '/tests/reference/reading_test.py$' <<<"$listing" ||
      fail "the source tarball lacks tests/reference/reading_test.py"
  fi
fi

# --- A copy that fails stops package.sh with cp's reason (the largest source
# file does not fit a limit of 4 KiB).
(
  ulimit -f 4
  BUILD_DIR="$scratch/limited" "$ROOT/scripts/package.sh" -S >"$scratch/limited.out" 2>"$scratch/limited.err"
)
status=$?
((status != 0)) || fail "package.sh -S succeeded though files could not be copied"
grep -q 'package.sh: the sources could not all be copied' "$scratch/limited.err" ||
  fail "package.sh does not say that the sources could not be copied: $(tail -3 "$scratch/limited.err")"
grep -qi 'cp: ' "$scratch/limited.err" || grep -qi 'file size' "$scratch/limited.err" ||
  fail "package.sh hides cp's reason: $(tail -3 "$scratch/limited.err")"

# --- The window's AppStream entry provides the window's binary only.
provided="$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$ROOT/packaging/tarvenix.metainfo.xml.in" | xargs)"
[[ "$provided" == "tarvenix" ]] || fail "the AppStream entry provides the binaries '$provided', not 'tarvenix'"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All source package checks passed"
