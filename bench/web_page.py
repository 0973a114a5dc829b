#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's size and start: the files it loads, each and in total,
as served and compressed with gzip -9 (goal: under 250 KB as served), and
the time from navigation until Calculate can run in headless Chromium
(goal: under 300 ms), the median of several loads.

Each load has a browser of its own with a new profile, so nothing of the
page is kept from before. A first visit is timed once the browser has
finished starting (a browser that has just started spends its first second
or so on pages of its own, which here share the machine's two cores with
the page); then the same page again from the service worker's cache. For
comparison: a first visit in a browser that has only just started, and a
page of one line and one script in a browser that has finished starting,
the least any page takes here.

Usage: web_page.py SITE-FOLDER [LOADS]
"""

import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "web"))
import page_test  # noqa: E402  pylint: disable=wrong-import-position

# What the page itself loads, then what the service worker keeps besides.
PAGE_FILES = ["index.html", "style.css", "page.js", "tarvenix.js", "tarvenix.wasm", "icon.svg",
              "manifest.webmanifest", "service-worker.js"]
CACHED_FILES = ["icon-192.png", "icon-512.png"]

READY = "return performance.getEntriesByName('tarvenix-ready')[0].startTime"
# Until the page's text is parsed and its scripts have run.
PARSED = "return performance.getEntriesByType('navigation')[0].domContentLoadedEventStart"
# Until the page's HTML has arrived from the server.
ARRIVED = "return performance.getEntriesByType('navigation')[0].responseEnd"
# How long a browser that has just started is left to finish starting.
SETTLE_SECONDS = 3

# The least page: one line and one script, ready when its text is read.
LEAST_PAGE = ("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Least</title>"
              "<script defer src=\"least.js\"></script></head><body><p>One line.</p></body></html>\n")
LEAST_SCRIPT = "performance.mark('tarvenix-ready');\n"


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


def first_visit(base, profile, scratch, settle):
    """A fresh browser's first visit to `base`: the time until Calculate can
    run, when the HTML arrived and when the text was parsed; and the browser,
    left open."""
    browser = page_test.start_browser(profile, scratch)
    try:
        if settle:
            browser.get("about:blank")
            time.sleep(SETTLE_SECONDS)
        browser.get(base)
        page_test.WebDriverWait(browser, 20).until(lambda b: b.execute_script(
            "return performance.getEntriesByName('tarvenix-ready').length > 0"))
        return browser, [browser.execute_script(script) for script in (READY, ARRIVED, PARSED)]
    except BaseException:
        browser.quit()
        raise


def served(site):
    port = page_test.free_port()
    return page_test.start_server(site, port), "http://127.0.0.1:%d/" % port


def ready_times(site, loads):
    times = {name: [] for name in ("settled", "arrived", "parsed", "cached", "just started", "least")}
    with tempfile.TemporaryDirectory() as scratch:
        least = Path(scratch) / "least"
        least.mkdir()
        (least / "index.html").write_text(LEAST_PAGE)
        (least / "least.js").write_text(LEAST_SCRIPT)
        page_server, base = served(site)
        least_server, least_base = served(str(least))
        try:
            for load in range(loads):
                browser, (ready, arrived, parsed) = first_visit(base, os.path.join(scratch, "a%d" % load), scratch, True)
                try:
                    times["settled"].append(ready)
                    times["arrived"].append(arrived)
                    times["parsed"].append(parsed)
                    page_test.WebDriverWait(browser, 20).until(
                        lambda b: b.execute_script("return navigator.serviceWorker.controller !== null"))
                    browser.get(base)
                    page_test.wait_ready(browser)
                    times["cached"].append(browser.execute_script(READY))
                finally:
                    browser.quit()
                for name, address, settle in (("just started", base, False), ("least", least_base, True)):
                    browser, (ready, _, _) = first_visit(address, os.path.join(scratch, "%s%d" % (name[0], load)),
                                                         scratch, settle)
                    browser.quit()
                    times[name].append(ready)
        finally:
            for server in (page_server, least_server):
                server.terminate()
                server.wait()

    def line(what, name, goal="; goal: under 300 ms"):
        values = times[name]
        print("%s: median %.0f ms (of %d: %s)%s" %
              (what, statistics.median(values), len(values), ", ".join("%.0f" % t for t in values), goal))

    line("navigation until Calculate can run, first visit", "settled")
    print("  (the HTML arrived after a median %.0f ms, the page was read and its scripts had run after %.0f ms)"
          % (statistics.median(times["arrived"]), statistics.median(times["parsed"])))
    line("navigation until Calculate can run, from the service worker's cache", "cached")
    line("navigation until Calculate can run, first visit in a browser that has only just started",
         "just started", "")
    line("for comparison, navigation until a page of one line and one script has run its script", "least", "")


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
