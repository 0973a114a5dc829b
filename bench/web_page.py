#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's size and start: the files it loads, each and in total,
as served and compressed with gzip -9 (goal: under 250 KB as served), and
the time from navigation until Calculate can run in headless Chromium
(goal: under 300 ms), the median of several loads: first loads from the
server in a fresh profile, and loads from the service worker's cache.

Usage: web_page.py SITE-FOLDER [LOADS]
"""

import gzip
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "web"))
import page_test  # noqa: E402  pylint: disable=wrong-import-position

# What the page itself loads, then what the service worker keeps besides.
PAGE_FILES = ["index.html", "style.css", "page.js", "tarvenix.js", "tarvenix.wasm", "icon.svg",
              "manifest.webmanifest", "service-worker.js"]
CACHED_FILES = ["icon-192.png", "icon-512.png"]

READY = "return performance.getEntriesByName('tarvenix-ready')[0].startTime"
# Until the page's text is parsed: the rest is the WebAssembly and the texts.
PARSED = "return performance.getEntriesByType('navigation')[0].domContentLoadedEventStart"
# Until the page's HTML has arrived from the server.
ARRIVED = "return performance.getEntriesByType('navigation')[0].responseEnd"


def sizes(site):
    total = packed = 0
    print("%-22s %9s %9s" % ("file", "bytes", "gzip -9"))
    for name in PAGE_FILES + CACHED_FILES:
        data = (Path(site) / name).read_bytes()
        small = len(gzip.compress(data, 9))
        print("%-22s %9d %9d" % (name, len(data), small))
        if name in PAGE_FILES:
            total += len(data)
            packed += small
    print("the page loads %d bytes (%.1f KB), %d compressed (%.1f KB); goal: under 250 KB" %
          (total, total / 1024, packed, packed / 1024))


def ready_times(site, loads):
    port = page_test.free_port()
    base = "http://127.0.0.1:%d/" % port
    server = page_test.start_server(site, port)
    first, cached, parsed, arrived = [], [], [], []
    try:
        with tempfile.TemporaryDirectory() as scratch:
            for load in range(loads):
                browser = page_test.start_browser(os.path.join(scratch, "fresh%d" % load), scratch)
                try:
                    browser.get(base)
                    page_test.wait_ready(browser)
                    first.append(browser.execute_script(READY))
                    parsed.append(browser.execute_script(PARSED))
                    arrived.append(browser.execute_script(ARRIVED))
                    page_test.WebDriverWait(browser, 20).until(
                        lambda b: b.execute_script("return navigator.serviceWorker.controller !== null"))
                    browser.get(base)
                    page_test.wait_ready(browser)
                    cached.append(browser.execute_script(READY))
                finally:
                    browser.quit()
    finally:
        server.terminate()
        server.wait()
    print("(first loads: the HTML arrived after a median %.0f ms, the page and its scripts were ready after %.0f ms)"
          % (statistics.median(arrived), statistics.median(parsed)))
    for what, times in (("first load from the server", first), ("load from the service worker", cached)):
        print("navigation until Calculate can run, %s: median %.0f ms (of %d: %s); goal: under 300 ms" %
              (what, statistics.median(times), len(times), ", ".join("%.0f" % t for t in times)))


def main():
    site = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    sizes(site)
    ready_times(site, loads)
    print("load average %s" % " ".join("%.1f" % a for a in os.getloadavg()))
    print("on %s" % subprocess.run(["/usr/bin/chromium", "--version"], capture_output=True, text=True,
                                   check=False).stdout.strip())


if __name__ == "__main__":
    main()
