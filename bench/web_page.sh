#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (scripts/web.sh --build-only) and measures the files it
# loads and the time until Calculate can run in headless Chromium
# (bench/web_page.py). Usage: bench/web_page.sh [LOADS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"
ensure_packages "${WEB_TEST_PACKAGES[@]}"
SITE="$("$ROOT/scripts/web.sh" --build-only | tail -n 1)"
/usr/bin/python3 "$ROOT/bench/web_page.py" "$SITE" "${1:-5}"
