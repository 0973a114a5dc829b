# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the project needs, and a helper that installs the missing ones.
# Sourced by scripts/test.sh, scripts/run.sh and scripts/package.sh.

BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
  fonts-liberation2 fonts-dejavu-core
  libcups2-dev
  # Qt's own dialog texts in German and Polish.
  qt6-translations-l10n
)
# Building the Debian packages (scripts/package.sh): dpkg-buildpackage with
# debhelper, and what the build runs its tests with (debian/control).
PACKAGE_PACKAGES=(
  dpkg-dev file debhelper libgtest-dev python3 poppler-utils
)
# The build as Debian's build daemons make it (scripts/buildd_build.sh): a
# clean chroot made with debootstrap, entered without a network.
BUILDD_PACKAGES=(
  debootstrap util-linux iproute2
)
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev python3 poppler-utils
  # The format check.
  clang-format
  # The package test: the package itself, its checkers and man.
  "${PACKAGE_PACKAGES[@]}" lintian appstream desktop-file-utils man-db
  # The screen-reader check on a private X display.
  xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  # Real-display checks: a private X server, keys and clicks, the clipboard.
  xdotool xclip x11-utils imagemagick
  # The CSV files opened in a spreadsheet: LibreOffice Calc, headless.
  libreoffice-calc-nogui
)
# Pictures of the window on a private X display (scripts/desktop_screenshots.sh).
SCREENSHOT_PACKAGES=(
  xvfb imagemagick xdotool
)
# The core's fuzz target (fuzz/run.sh): clang with libFuzzer and the sanitizers.
FUZZ_PACKAGES=(
  cmake ninja-build clang libclang-rt-14-dev
)
# The cross-builds and their runs under qemu-user (scripts/cross_test.sh):
# the emulator and GoogleTest's sources, and for each architecture Debian's
# cross compiler with its libraries.
CROSS_PACKAGES=(
  cmake ninja-build python3 qemu-user googletest
)
declare -A CROSS_COMPILER_PACKAGES=(
  [arm64]=g++-aarch64-linux-gnu
  [armhf]=g++-arm-linux-gnueabihf
  [ppc64el]=g++-powerpc64le-linux-gnu
  [s390x]=g++-s390x-linux-gnu
  [i386]=g++-i686-linux-gnu
)
# The web page (scripts/web.sh): WebAssembly from Debian's emscripten, the
# icons drawn from the SVG picture; its tests (scripts/web_test.sh) run it in
# headless Chromium through chromium-driver, and the tool under Node.js
# (Debian's nodejs, or any Node.js 18 or later already installed); npm
# (Debian's, when Node.js brings none) installs axe-core.
WEB_PACKAGES=(
  cmake ninja-build python3 emscripten librsvg2-bin
)
WEB_TEST_PACKAGES=(
  "${WEB_PACKAGES[@]}" g++ chromium chromium-driver python3-selenium poppler-utils
)
# The print test prints through CUPS to PDF files (scripts/cups_test_printer.sh).
PRINT_TEST_PACKAGES=(
  cups printer-driver-cups-pdf
)

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
