# Debian packages the project needs, and a helper that installs the missing ones.
# Sourced by scripts/test.sh and scripts/run.sh.

BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
  fonts-liberation2 fonts-dejavu-core
)
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev python3 poppler-utils
  # real-display checks: a private X server, keys and clicks, the clipboard
  xvfb xdotool xclip x11-utils imagemagick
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
