#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the architecture-dependent Debian packages (tarvenix, tarvenix-calc)
# with their tests the way Debian's build daemons do: from the source package
# (.dsc) in a clean Debian 12 (bookworm) chroot holding only the build
# essentials and the build dependencies, as an ordinary user, with the
# network cut (a network namespace of its own with only the loopback
# interface up). Prints how long the build took, and leaves its log and the
# packages in the build folder.
# Usage: sudo scripts/buildd_build.sh
#   CHROOT_BASE  the clean chroot, made with debootstrap on the first run and
#                never built in (default /srv/chroot/bookworm-buildd)
#   MIRROR       the Debian mirror for debootstrap (default: the one APT uses)
#   BUILD_DIR    the build folder (default build-buildd/)
#   DEB_BUILD_OPTIONS  passed on (default parallel=2)
# Each run builds in a fresh copy of the clean chroot, removed at the end.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CHROOT_BASE="${CHROOT_BASE:-/srv/chroot/bookworm-buildd}"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-buildd}"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}"
# The ordinary user the build runs as inside the chroot.
BUILDER=builder

if [[ $(id -u) -ne 0 ]]; then
  echo "buildd_build.sh: making and entering a chroot needs root (sudo)" >&2
  exit 1
fi

# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${BUILDD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# The mirror APT on this machine uses for Debian itself.
default_mirror() {
  local uri
  uri="$(grep -rhoE '(URIs:[[:space:]]*|^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)https?://[^[:space:]]+/debian/?([[:space:]]|$)' \
    /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null | grep -oE 'https?://[^[:space:]]+' | head -n 1 || true)"
  echo "${uri:-http://deb.debian.org/debian}"
}
MIRROR="${MIRROR:-$(default_mirror)}"

# The source package, made from the sources as scripts/package.sh makes it.
rm -rf "$BUILD_DIR"
mkdir -p "$BUILD_DIR"
BUILD_DIR="$BUILD_DIR/source" "$ROOT/scripts/package.sh" -S >/dev/null
dsc=("$BUILD_DIR"/source/tarvenix_*.dsc)
echo "source package: ${dsc[0]}"

# The clean chroot: the build essentials of the buildd variant, nothing else.
if [[ ! -x $CHROOT_BASE/usr/bin/dpkg-buildpackage ]]; then
  echo "making the clean bookworm chroot $CHROOT_BASE from $MIRROR"
  rm -rf "$CHROOT_BASE"
  mkdir -p "$(dirname "$CHROOT_BASE")"
  debootstrap --variant=buildd bookworm "$CHROOT_BASE" "$MIRROR"
fi

# A fresh copy of it for this build, its file systems mounted as a build
# daemon's, all unmounted and removed when the script ends, however it ends.
work="$(mktemp -d "$(dirname "$CHROOT_BASE")/buildd-run.XXXXXX")"
chroot_dir="$work/chroot"
mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
cp -a "$CHROOT_BASE" "$chroot_dir"
mount_in() {  # mount_in <target in the chroot> <mount arguments...>
  mount "${@:2}" "$chroot_dir$1"
  mounts+=("$chroot_dir$1")
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mkdir -p "$chroot_dir/dev/pts" "$chroot_dir/dev/shm"
mount_in /dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
mount_in /dev/shm -t tmpfs -o mode=1777 tmpfs
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
# The downloaded packages are kept beside the clean chroot for the next run.
mkdir -p "$CHROOT_BASE.debs/partial"
mount_in /var/cache/apt/archives --bind "$CHROOT_BASE.debs"
in_chroot() { chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

# The build dependencies of the architecture-dependent packages, from the .dsc
# (with the network still there), and the ordinary user with its build folder.
mkdir -p "$chroot_dir/build"
cp "$(dirname "${dsc[0]}")"/tarvenix_*.dsc "$(dirname "${dsc[0]}")"/tarvenix_*.tar.* "$chroot_dir/build/"
in_chroot DEBIAN_FRONTEND=noninteractive apt-get update -q
in_chroot DEBIAN_FRONTEND=noninteractive apt-get build-dep -q -y --arch-only --no-install-recommends \
  "/build/$(basename "${dsc[0]}")"
in_chroot useradd --create-home --home-dir "/home/$BUILDER" --user-group "$BUILDER"
chown -R "$(in_chroot id -u "$BUILDER"):$(in_chroot id -g "$BUILDER")" "$chroot_dir/build"
in_chroot sh -c "cd /build && su $BUILDER -s /bin/sh -c 'dpkg-source -x tarvenix_*.dsc tarvenix'"

# The build: without a network (a namespace of its own, only the loopback
# interface up), as the ordinary user, with its own clean environment.
log="$BUILD_DIR/build.log"
echo "building as $BUILDER without a network (log: $log)"
start=$(date +%s)
status=0
unshare --net sh -c 'ip link set lo up
  if ip -o link show | grep -qv ": lo:"; then echo "buildd_build.sh: the network is not cut" >&2; exit 1; fi
  exec "$@"' sh \
  chroot --userspec="$BUILDER:$BUILDER" "$chroot_dir" /usr/bin/env -i \
  PATH=/usr/bin:/bin HOME="/home/$BUILDER" USER="$BUILDER" LOGNAME="$BUILDER" LANG=C.UTF-8 \
  DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS" \
  sh -c 'cd /build/tarvenix && dpkg-buildpackage -us -uc -B' >"$log" 2>&1 || status=$?
seconds=$(($(date +%s) - start))
printf 'the build took %d min %02d s and ended with status %d\n' $((seconds / 60)) $((seconds % 60)) "$status"
if [[ $status -ne 0 ]]; then
  echo "buildd_build.sh: the build failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
cp "$chroot_dir"/build/*.deb "$chroot_dir"/build/*.changes "$chroot_dir"/build/*.buildinfo "$BUILD_DIR/"
grep -E '^(100% tests passed|[0-9]+% tests passed)|tests failed|The following tests did not run' -A40 "$log" |
  grep -E 'tests passed|Skipped|\*\*\*Skipped|Not Run' || true
ls "$BUILD_DIR"/*.deb
