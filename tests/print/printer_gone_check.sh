#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Printers that come and go while the window runs: starts a CUPS server of
# its own with one PDF queue (scripts/cups_test_printer.sh), runs the test
# that deletes queues and stops that server, and ends it. Skips (77) where
# no such server can be started (not root, cupsd or cups-pdf missing).
# Usage: printer_gone_check.sh PATH/TO/printer_gone_tests
set -euo pipefail

TESTS="$1"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/cups_test_printer.sh
source "$HERE/../../scripts/cups_test_printer.sh"

trap stop_test_printer EXIT
unset TARVENIX_TEST_PRINTER TARVENIX_TEST_PRINTER_OUT
start_test_printer
if [[ -z ${TARVENIX_TEST_PRINTER:-} ]]; then
  echo "no CUPS server could be started here: skipped"
  exit 77
fi
export TARVENIX_TEST_CUPSD_PID="$CUPS_TEST_PID"
QT_QPA_PLATFORM=offscreen "$TESTS"
