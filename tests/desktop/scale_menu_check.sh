#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Scale menu, Copy results and Ctrl+Q on a private X display, seen and
# driven as a screen reader and a user would: over AT-SPI, with real keys
# (xdotool) and the real clipboard (xclip).
# Usage: scale_menu_check.sh TARVENIX_PROGRAM TARVENIX_CALC
# Exit 77 (skipped) when the X server or the AT-SPI tools are missing.
set -euo pipefail

PROGRAM="$1"
TOOL="$2"
# shellcheck source=tests/desktop/atspi_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/atspi_session.sh"
run_atspi_check "xdotool xclip" scale_menu_check.py "$PROGRAM" "$TOOL"
