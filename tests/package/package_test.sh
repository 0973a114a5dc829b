#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages (scripts/package.sh -F, without
# the test suite, which has just run), unpacks the two binary packages into a
# scratch root (the system's own package database and files are left alone)
# and checks what a user gets from them: the files of each, a tool package
# without Qt or graphics libraries, a window package with the real Qt
# libraries and the fonts, programs that start, man pages and a completion
# that cover every option, and clean reports from lintian, appstreamcli and
# desktop-file-validate.
# Usage: tests/package/package_test.sh BUILD_DIR APP_ID
set -uo pipefail

BUILD_DIR="$(cd "$1" && pwd)"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
APPSTREAM_ID="$2"

for tool in dpkg-buildpackage dpkg-deb lintian appstreamcli desktop-file-validate man timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "package_test: $tool is missing (scripts/test.sh installs it)" >&2
    exit 1
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

changes="$(BUILD_DIR="$BUILD_DIR/debian-package" DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
  "$ROOT/scripts/package.sh" -F)" || {
  echo "package_test: scripts/package.sh failed" >&2
  exit 1
}
echo "Changes: $changes"
out="$(dirname "$changes")"
calc_deb="$(ls "$out"/tarvenix-calc_*.deb)"
window_deb="$(ls "$out"/tarvenix_*.deb)"
web_deb="$(ls "$out"/tarvenix-web_*_all.deb)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg-deb -x "$calc_deb" "$root"
dpkg-deb -x "$window_deb" "$root"

# --- Contents and control fields of each package.
contents() { dpkg-deb --fsys-tarfile "$1" | tar -t | sed 's|^\./||'; }
calc_files=(
  usr/bin/tarvenix-calc
  usr/share/man/man1/tarvenix-calc.1.gz
  usr/share/bash-completion/completions/tarvenix-calc
  usr/share/doc/tarvenix-calc/copyright
  usr/share/doc/tarvenix-calc/changelog.gz
)
window_files=(
  usr/bin/tarvenix
  "usr/share/applications/$APPSTREAM_ID.desktop"
  "usr/share/icons/hicolor/scalable/apps/$APPSTREAM_ID.svg"
  "usr/share/metainfo/$APPSTREAM_ID.metainfo.xml"
  usr/share/man/man1/tarvenix.1.gz
  usr/share/doc/tarvenix/copyright
  usr/share/doc/tarvenix/changelog.gz
)
for file in "${calc_files[@]}"; do
  contents "$calc_deb" | grep -qxF "$file" || fail "tarvenix-calc lacks /$file"
done
for file in "${window_files[@]}"; do
  contents "$window_deb" | grep -qxF "$file" || fail "tarvenix lacks /$file"
done
contents "$window_deb" | grep -q tarvenix-calc && fail "tarvenix holds files of tarvenix-calc"
# The web page: every file its service worker keeps.
for file in index.html style.css page.js tarvenix.js tarvenix.wasm service-worker.js manifest.webmanifest icon.svg \
  icon-192.png icon-512.png; do
  contents "$web_deb" | grep -qxF "usr/share/tarvenix/web/$file" || fail "tarvenix-web lacks /usr/share/tarvenix/web/$file"
done
version="$(dpkg-deb -f "$calc_deb" Version)"
names() { tr ',|' '\n\n' <<<"$1" | sed -E 's/^ +//; s/[ (].*//' | sed '/^$/d'; }
calc_depends="$(names "$(dpkg-deb -f "$calc_deb" Depends)")"
window_depends="$(names "$(dpkg-deb -f "$window_deb" Depends)")"
window_recommends="$(names "$(dpkg-deb -f "$window_deb" Recommends)")"
echo "Version: $version"
echo "tarvenix-calc Depends: $(dpkg-deb -f "$calc_deb" Depends)"
echo "tarvenix Depends: $(dpkg-deb -f "$window_deb" Depends)"
echo "tarvenix Recommends: $(dpkg-deb -f "$window_deb" Recommends)"
for library in libc6 libstdc++6; do
  grep -qxF "$library" <<<"$calc_depends" || fail "tarvenix-calc's Depends does not name $library"
done
if grep -E '^(libqt|libgl|libx|libwayland|libcups|libfont|qt6)' <<<"$calc_depends"; then
  fail "tarvenix-calc depends on the libraries above"
fi
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 fonts-liberation2; do
  grep -qxF "$package" <<<"$window_depends" || fail "tarvenix's Depends does not name $package"
done
for package in tarvenix-calc qt6-translations-l10n; do
  grep -qxF "$package" <<<"$window_recommends" || fail "tarvenix does not recommend $package"
done

# --- The installed programs start and work like the ones just built.
calc="$root/usr/bin/tarvenix-calc"
[[ "$("$calc" --version)" == "tarvenix-calc $version" ]] ||
  fail "tarvenix-calc --version says '$("$calc" --version)', the package is $version"
input=$'5000\n12.5\n-0.25\n1e3\n'
installed_output="$(printf '%s' "$input" | "$calc" --from ft --to mm --scale 1/87)" ||
  fail "the installed tarvenix-calc failed"
built_output="$(printf '%s' "$input" | "$BUILD_DIR/cli/tarvenix-calc" --from ft --to mm --scale 1/87)"
[[ -n "$installed_output" && "$installed_output" == "$built_output" ]] ||
  fail "the installed tarvenix-calc gives other results than the built one"

# The window keeps running on the offscreen platform until it is stopped,
# with nothing on standard error but the offscreen platform's own remark that
# it cannot pass size hints to a window manager (it has none).
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
  timeout --kill-after=5 2 "$root/usr/bin/tarvenix" >"$scratch/window.out" 2>"$scratch/window.err"
status=$?
[[ $status -eq 124 ]] || fail "the installed window ended by itself within 2 s (status $status)"
if grep -vx 'This plugin does not support propagateSizeHints()' "$scratch/window.err"; then
  fail "the installed window wrote the lines above on standard error"
fi

# --- Man pages: man formats them without a warning, and the tool's page and
# completion know every option its --help lists.
for page in tarvenix tarvenix-calc; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >"$scratch/$page.txt")"
  [[ -z "$warnings" ]] || fail "man warns about $page(1): $warnings"
done
completion="$root/usr/share/bash-completion/completions/tarvenix-calc"
complete_words() {  # complete_words WORD... : what the completion offers for the last word
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tarvenix_calc; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$completion" "$calc" "$@"
}
offered_options="$(complete_words -)"
for option in $("$calc" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  zcat "$root/usr/share/man/man1/tarvenix-calc.1.gz" | grep -qF -- "${option//-/\\-}" ||
    fail "tarvenix-calc(1) does not describe $option"
  grep -qx -- "$option" <<<"$offered_options" || fail "the completion does not offer $option"
done

# --- Completion of unit names: every unit the tool accepts, in any case.
[[ "$(complete_words --to =)" == "$(complete_words --to "")" ]] ||
  fail "'--to=' offers other names than '--to '"
for case in "--from|fe|feet" "--to|MILLIMETRE|millimetre millimetres" "--from|y|yard yards yd"; do
  IFS='|' read -r option word expected <<<"$case"
  offered="$(complete_words "$option" "$word" | sort | xargs)"
  [[ "$offered" == "$(xargs -n1 <<<"$expected" | sort | xargs)" ]] ||
    fail "'$option $word' offers '$offered', not '$expected'"
done
for unit in $(complete_words --from ""); do
  printf '1\n' | "$calc" --from "$unit" --to "${unit^^}" >/dev/null 2>&1 ||
    fail "the completion offers the unit '$unit', which tarvenix-calc refuses"
done

# --- Completion of named scales: exactly the railway scales --list-scales
# gives, each of which --scale takes.
listed="$("$calc" --list-scales | awk 'NR > 1 && $NF !~ /:/ { print $NF }' | sort | xargs)"
offered="$(complete_words --scale "" | sort | xargs)"
[[ -n "$listed" && "$offered" == "$listed" ]] || fail "'--scale ' offers '$offered', not '$listed'"
[[ "$(complete_words --scale H)" == "$(printf 'h0\nh0-3.5mm')" ]] || fail "'--scale H' offers $(complete_words --scale H)"
for scale in $offered; do
  printf '1\n' | "$calc" --scale "$scale" >/dev/null 2>&1 ||
    fail "the completion offers the scale '$scale', which tarvenix-calc refuses"
done

# --- Completion of the scale questions' own words: the named scales after
# --rescale too, the mark units after --marks and a measure's units after
# its --to, each of which the tool takes.
[[ "$(complete_words --rescale H)" == "$(printf 'h0\nh0-3.5mm')" ]] || fail "'--rescale H' offers $(complete_words --rescale H)"
for mark in $(complete_words --scale-rule -s h0 --marks ""); do
  "$calc" --scale-rule -s h0 --marks "$mark" >/dev/null 2>&1 ||
    fail "the completion offers the mark unit '$mark', which tarvenix-calc refuses"
done
[[ "$(complete_words --marks "" | xargs)" == "ft in yd m cm" ]] || fail "'--marks ' offers $(complete_words --marks "")"
for option in --scale-area --scale-volume --scale-weight; do
  offered="$(complete_words "$option" -s 1:6 --to "")"
  [[ -n "$offered" ]] || fail "'$option --to ' offers nothing"
  for unit in $offered; do
    "$calc" "$option" -s 1:6 "1 $unit" --to "$unit" >/dev/null 2>&1 ||
      fail "the completion offers '$unit' after $option --to, which tarvenix-calc refuses"
  done
done

# --- lintian (on the source and both binary packages), appstreamcli and
# desktop-file-validate.
echo "--- lintian"
lintian --pedantic -I -E --fail-on error,warning "$changes" 2>&1 | grep -v 'running with root privileges'
[[ ${PIPESTATUS[0]} -eq 0 ]] || fail "lintian reports errors or warnings"
echo "--- appstreamcli validate"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$APPSTREAM_ID.metainfo.xml" ||
  fail "appstreamcli validate fails"
echo "--- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$APPSTREAM_ID.desktop" || fail "desktop-file-validate fails"
# The window's AppStream entry provides only binaries its own package ships.
while read -r binary; do
  contents "$window_deb" | grep -qxF "usr/bin/$binary" ||
    fail "tarvenix's AppStream entry provides the binary $binary, which the package does not ship"
done < <(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$root/usr/share/metainfo/$APPSTREAM_ID.metainfo.xml")
echo "--- appstreamcli validate-tree"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree fails"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All package checks passed"
