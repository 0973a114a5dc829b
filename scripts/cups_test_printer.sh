# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private CUPS server with one PDF queue as its default printer, for the
# test that prints through the window's Print command.
#
# Sourced by scripts/test.sh. start_test_printer starts cupsd (run as root:
# the cups-pdf backend must run as root) in a temporary folder of its own,
# listening on a local socket only, so neither the system's CUPS server nor
# its printers are touched. It exports
#   CUPS_SERVER                  the private server, for every CUPS client
#   TARVENIX_TEST_PRINTER        the name of the PDF queue
#   TARVENIX_TEST_PRINTER_OUT    the folder the queue writes its PDF files to
# stop_test_printer ends the server and removes everything it made.
# When cupsd, the cups-pdf backend or root rights are missing, nothing is
# started and the print test skips itself.

CUPS_TEST_ROOT=""
CUPS_TEST_PID=""
CUPS_TEST_PDF_CONF=""

_cups_test_note() { echo "test printer: $*" >&2; }

_cups_test_available() {
  if [[ $(id -u) -ne 0 ]]; then
    _cups_test_note "not root, the print test will be skipped"
    return 1
  fi
  local tool
  for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat /usr/lib/cups/backend/cups-pdf; do
    if [[ ! -x $tool ]]; then
      _cups_test_note "$tool is missing, the print test will be skipped"
      return 1
    fi
  done
}

_cups_test_write_config() {
  local root=$1
  mkdir -p "$root"/{conf,spool/tmp,state,cache,log,pdf,gs}
  # cupsd drops to its own user for the filters: they must reach the spool.
  chmod 755 "$root"
  chmod 1777 "$root/pdf" "$root/gs"
  cat >"$root/conf/cups-files.conf" <<EOF
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
StateDir $root/state
CacheDir $root/cache
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
SystemGroup root
ServerBin /usr/lib/cups
DataDir /usr/share/cups
EOF
  cat >"$root/conf/cupsd.conf" <<EOF
Listen $root/cups.sock
LogLevel warn
Browsing No
WebInterface No
IdleExitTimeout 0
MaxJobs 0
PreserveJobFiles No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
}

# Waits until the server answers, at most about 10 s.
_cups_test_wait_ready() {
  local _
  for _ in $(seq 100); do
    if lpstat -r 2>/dev/null | grep -q "is running"; then
      return 0
    fi
    if ! kill -0 "$CUPS_TEST_PID" 2>/dev/null; then
      return 1
    fi
    sleep 0.1
  done
  return 1
}

start_test_printer() {
  _cups_test_available || return 0
  CUPS_TEST_ROOT=$(mktemp -d /tmp/tarvenix-cups.XXXXXX)
  _cups_test_write_config "$CUPS_TEST_ROOT"
  /usr/sbin/cupsd -f -c "$CUPS_TEST_ROOT/conf/cupsd.conf" -s "$CUPS_TEST_ROOT/conf/cups-files.conf" \
    >"$CUPS_TEST_ROOT/log/cupsd.out" 2>&1 &
  CUPS_TEST_PID=$!
  export CUPS_SERVER="$CUPS_TEST_ROOT/cups.sock"
  if ! _cups_test_wait_ready; then
    _cups_test_note "cupsd did not come up, the print test will be skipped"
    cat "$CUPS_TEST_ROOT/log/cupsd.out" "$CUPS_TEST_ROOT/log/error_log" >&2 2>/dev/null || true
    stop_test_printer
    return 0
  fi
  local queue="tarvenix-test-$$"
  # cups-pdf reads its settings for a queue from a fixed folder.
  CUPS_TEST_PDF_CONF="/etc/cups/cups-pdf-$queue.conf"
  cat >"$CUPS_TEST_PDF_CONF" <<EOF
Out $CUPS_TEST_ROOT/pdf
AnonDirName $CUPS_TEST_ROOT/pdf
Spool $CUPS_TEST_ROOT/spool/cups-pdf
GSTmp $CUPS_TEST_ROOT/gs
Log $CUPS_TEST_ROOT/log
EOF
  # pdftocairo renders the PostScript stage so that the text stays text.
  local messages
  if ! messages=$(lpadmin -p "$queue" -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E \
    -o pdftops-renderer-default=pdftocairo 2>&1 && lpadmin -d "$queue" 2>&1); then
    _cups_test_note "the queue could not be set up, the print test will be skipped: $messages"
    stop_test_printer
    return 0
  fi
  export TARVENIX_TEST_PRINTER="$queue"
  export TARVENIX_TEST_PRINTER_OUT="$CUPS_TEST_ROOT/pdf"
  _cups_test_note "queue $queue on $CUPS_SERVER writes to $TARVENIX_TEST_PRINTER_OUT"
}

stop_test_printer() {
  if [[ -n $CUPS_TEST_PID ]]; then
    kill "$CUPS_TEST_PID" 2>/dev/null || true
    wait "$CUPS_TEST_PID" 2>/dev/null || true
    CUPS_TEST_PID=""
  fi
  if [[ -n $CUPS_TEST_PDF_CONF ]]; then
    rm -f "$CUPS_TEST_PDF_CONF"
    CUPS_TEST_PDF_CONF=""
  fi
  if [[ -n $CUPS_TEST_ROOT ]]; then
    rm -rf "$CUPS_TEST_ROOT"
    CUPS_TEST_ROOT=""
  fi
  unset CUPS_SERVER TARVENIX_TEST_PRINTER TARVENIX_TEST_PRINTER_OUT
}
