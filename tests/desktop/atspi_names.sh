#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window on a private X display with its own session bus and
# accessibility bus, and checks through AT-SPI, as a screen reader sees the
# window, that its controls carry proper names in each language.
# Usage: atspi_names.sh TARVENIX_PROGRAM
# Exit 77 (skipped) when the X server or the AT-SPI tools are missing.
set -euo pipefail

PROGRAM="$1"
# shellcheck source=tests/desktop/atspi_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/atspi_session.sh"
run_atspi_check "" atspi_names.py "$PROGRAM"
