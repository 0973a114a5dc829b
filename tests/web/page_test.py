#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in headless Chromium, driven through chromium-driver as a
user drives it: values and modeller lines typed with the keyboard, named
scales picked, Reverse, Calculate by button and by Ctrl+Enter, the results
list read back and compared with tarvenix-calc's lines for the same input;
the scale questions (find the scale and use it, scale speed, rescale, areas,
volumes and weights) typed into and their answers compared with
tarvenix-calc's answers; the scale rule drawn and downloaded, its SVG byte
for byte tarvenix-calc --scale-rule's, and printed to PDF on A4 and Letter
paper, its check bar measured back from the PDF (100 mm within 0.1 mm);
a floating-point fault; the text download in Windows-1250 with CR LF, the
CSV with a decimal comma and the printout (the results alone, one-inch
margins); the language menu and the browser's language; the settings in the address; a
reload served by the service worker with the server stopped; an axe-core
scan in light and dark mode; screenshots at 360 and 1280 pixels.

Usage: page_test.py SITE-FOLDER TARVENIX-CALC AXE-MIN-JS SCREENSHOT-FOLDER
"""

import base64
import csv as csv_module
import os
import re
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

ROOT = Path(__file__).resolve().parents[2]
FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_server(site, port):
    server = subprocess.Popen([sys.executable, str(ROOT / "web" / "serve.py"), site, str(port)],
                              stdout=subprocess.PIPE, text=True)
    server.stdout.readline()
    return server


def start_browser(profile, downloads, languages="en-US,en"):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=1280,900", "--lang=" + languages.split(",")[0]):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": languages,
                                              "download.default_directory": downloads,
                                              "download.prompt_for_download": False})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def caption(browser):
    """The page's caption as written (the tab's title collapses its blanks)."""
    return browser.execute_script("return document.getElementById('title').textContent")


def wait_ready(browser):
    WebDriverWait(browser, 20).until(
        lambda b: b.execute_script("return document.body.dataset.ready === 'yes'"))


def by_name(browser, name):
    """The control whose accessible name is `name` (as a screen reader finds it)."""
    found = [e for e in browser.find_elements(By.CSS_SELECTOR, "[aria-label], button, select, input, textarea")
             if e.accessible_name == name]
    if not found:
        raise AssertionError("no control named %r" % name)
    return found[0]


def results(browser):
    return by_name(browser, "Results").get_attribute("value")


def type_into(element, text):
    element.click()
    element.send_keys(Keys.CONTROL, "a")
    element.send_keys(Keys.DELETE)
    element.send_keys(text)


def pick(browser, select_name, value):
    Select(by_name(browser, select_name)).select_by_value(value)


def tool_lines(calc, lines, unit_in, unit_out, numerator, denominator, fraction):
    args = [calc, "--read-units", "--decimal-comma", "--from", unit_in, "--to", unit_out, "--numerator", numerator,
            "--denominator", denominator]
    if fraction:
        args += ["--fraction", fraction]
    done = subprocess.run(args, input="".join(line + "\n" for line in lines).encode(), capture_output=True,
                          check=False)
    return done.stdout.decode()


def run_axe(browser, axe, what):
    browser.execute_script(axe)
    found = browser.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document).then(r => done(r.violations.map(v => v.id + ': ' + v.help + ' ' +"
        " v.nodes.map(n => n.target.join(' ')).join(', '))));")
    for violation in found:
        print("     " + violation)
    check(not found, "axe-core finds no violation (%s)" % what)


def screenshot(browser, width, height, path, show=None):
    """A screenshot at that size; `show`: the id of the part scrolled to the top."""
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    time.sleep(0.3)
    browser.execute_script("window.scrollTo(0, 0)" if show is None else
                           "document.getElementById(arguments[0]).scrollIntoView()", show)
    time.sleep(0.1)
    scroll_width = browser.execute_script("return document.documentElement.scrollWidth")
    check(scroll_width <= width, "at %d px nothing is wider than the screen (%d)" % (width, scroll_width))
    browser.save_screenshot(str(path))
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def calculations(browser, calc):
    # OO, mm to mm, typed with the keyboard, Calculate with Ctrl+Enter.
    pick(browser, "Input unit", "mm")
    pick(browser, "Output unit", "mm")
    by_name(browser, "Named scale").send_keys("OO")
    pick(browser, "Named scale", "oo")
    check(by_name(browser, "Scale numerator").get_attribute("value") == "10" and
          by_name(browser, "Scale denominator").get_attribute("value") == "762", "OO fills the scale fields 10 / 762")
    type_into(by_name(browser, "Input values"), "20000")
    # The keyboard alone: Tab goes on to the input unit.
    by_name(browser, "Input values").send_keys(Keys.TAB)
    check(browser.switch_to.active_element.accessible_name == "Input unit", "Tab from the input list: Input unit")
    by_name(browser, "Input values").send_keys(Keys.CONTROL, Keys.ENTER)
    check(results(browser) == "***** Skala 10 / 762 *****\n20000 mm = 262.467 mm\n",
          "20000 at OO, mm to mm: 20000 mm = 262.467 mm under ***** Skala 10 / 762 *****")

    # H0 to inches with 1/64 fractions, a modeller's line, the Calculate button.
    pick(browser, "Named scale", "h0")
    pick(browser, "Output unit", "in")
    pick(browser, "Inch fractions", "64")
    by_name(browser, "New values").click()
    type_into(by_name(browser, "Input values"), "Coach: 66 ft")
    by_name(browser, "Calculate").click()
    check(results(browser).endswith("***** Skala 1 / 87 *****\nCoach: 66 ft = 9 7/64 in\n"),
          "Coach: 66 ft at H0 to in with 1/64: Coach: 66 ft = 9 7/64 in (runs accumulate)")

    # Reverse: from the model back to full size.
    by_name(browser, "Reverse the ratio").click()
    check(by_name(browser, "Scale numerator").get_attribute("value") == "87", "Reverse swaps the scale fields")
    pick(browser, "Inch fractions", "0")
    pick(browser, "Output unit", "mm")
    type_into(by_name(browser, "Input values"), "12,5\n1.5\n")
    by_name(browser, "Calculate").click()
    check(results(browser).endswith("***** Skala 87 / 1 *****\n12,5 mm = 1087.500 mm\n1.5 mm = 130.500 mm\n"),
          "reversed H0: 12,5 and 1.5 mm back to full size")

    # A mixed list, typed: the same lines as tarvenix-calc --read-units.
    lines = ["5000", "12.5", "Hull length: 120 m", "Mast: 5' 6\"", "Railing post: 3 1/2\"", "-0", "1e6000",
             "x", "3/64\"", "Beam\t16,5 m", "7 ft", "0.0625"]
    for unit_in, unit_out, numerator, denominator, fraction in (("mm", "cm", "1", "50", "0"),
                                                                  ("ft", "in", "100", "700", "16"),
                                                                  ("in", "yd", "3", "2", "0")):
        by_name(browser, "Clear").click()
        pick(browser, "Input unit", unit_in)
        pick(browser, "Output unit", unit_out)
        type_into(by_name(browser, "Scale numerator"), numerator)
        type_into(by_name(browser, "Scale denominator"), denominator)
        pick(browser, "Inch fractions", fraction)
        type_into(by_name(browser, "Input values"), "\n".join(lines).replace("\t", " "))
        by_name(browser, "Calculate").click()
        page = results(browser)
        tool = tool_lines(calc, [line.replace("\t", " ") for line in lines], unit_in, unit_out, numerator,
                          denominator, fraction if fraction != "0" else "")
        check(page == tool, "%s to %s at %s / %s, fractions %s: the page's lines are tarvenix-calc's" %
              (unit_in, unit_out, numerator, denominator, fraction))
        if page != tool:
            print(page, tool, sep="\n---\n")

    # A fault ends the run: its text shown, the lines before it kept.
    by_name(browser, "Clear").click()
    pick(browser, "Input unit", "mm")
    pick(browser, "Output unit", "mm")
    type_into(by_name(browser, "Scale numerator"), "1")
    type_into(by_name(browser, "Scale denominator"), "1")
    type_into(by_name(browser, "Input values"), "5\n1e5000\n6")
    by_name(browser, "Calculate").click()
    error = browser.find_element(By.ID, "error").text
    check(results(browser) == "***** Skala 1 / 1 *****\n5 mm = 5.000 mm\n" and error == "Floating point overflow.",
          "1e5000 ends the run with \"Floating point overflow.\", the line before it kept (%r, %r)" %
          (results(browser), error))
    # Lines that are not values are counted in the status, with the window's
    # text; a NUL in pasted text is a character of its line, not the end of
    # the text; a lone surrogate becomes U+FFFD and takes nothing with it.
    by_name(browser, "Clear").click()
    type_into(by_name(browser, "Input values"), "abc\n20000\n12.5.3")
    by_name(browser, "Calculate").click()
    status = browser.find_element(By.ID, "status").text
    check(results(browser) == "***** Skala 1 / 1 *****\n20000 mm = 20000.000 mm\n" and
          status == "Skipped 2 lines that are not values",
          "abc, 20000, 12.5.3: one result and \"Skipped 2 lines that are not values\" (%r)" % status)
    # Set as a paste leaves them: a NUL, and a lone surrogate (as JavaScript writes it).
    for pasted, wanted in (("'1\\n2\\u00003\\n4\\n5'", ["1 mm = 1.000 mm", "4 mm = 4.000 mm", "5 mm = 5.000 mm"]),
                           ("'A\\uD800B: 5 mm'", ["A\ufffdB: 5 mm = 5.000 mm"])):
        by_name(browser, "Clear").click()
        browser.execute_script("arguments[0].value = %s;" % pasted, by_name(browser, "Input values"))
        by_name(browser, "Calculate").click()
        got = results(browser).splitlines()[1:]
        check(got == wanted, "%s gives %r (%r)" % (pasted, wanted, got))
    # The scale fields take digits only, and an empty one becomes 1 when left.
    type_into(by_name(browser, "Scale denominator"), "-7x0")
    check(by_name(browser, "Scale denominator").get_attribute("value") == "70", "a scale field keeps its digits")
    type_into(by_name(browser, "Scale denominator"), "")
    by_name(browser, "Scale numerator").click()
    check(by_name(browser, "Scale denominator").get_attribute("value") == "1", "an empty scale field left becomes 1")


def tool_answer(calc, *args):
    """tarvenix-calc's answer line to a scale question."""
    done = subprocess.run([calc, *args], capture_output=True, text=True, check=False)
    return done.stdout.strip()


def answer(browser, name):
    return by_name(browser, name).get_attribute("value")


def open_question(browser, summary_id):
    """Opens a scale question with the keyboard: its summary, then Enter."""
    summary = browser.find_element(By.ID, summary_id)
    if summary.find_element(By.XPATH, "..").get_attribute("open") is None:
        browser.execute_script("arguments[0].focus()", summary)
        summary.send_keys(Keys.ENTER)
    check(summary.find_element(By.XPATH, "..").get_attribute("open") is not None,
          "Enter on %r opens its question" % summary.text)


def scale_questions(browser, calc):
    """The three scale questions, typed into and read back, against
    tarvenix-calc's answers to the same questions."""
    open_question(browser, "find-scale-title")
    for full, measured in (("6655 mm", "92.5 mm"), ("66 ft", "9.1 in"), ("12 m", "3 in"), ("1 m", "3 mm"),
                           ("5' 6\"", "0.75 in")):
        type_into(by_name(browser, "Full-size length"), full)
        type_into(by_name(browser, "Measured on the plan"), measured)
        tool = tool_answer(calc, "--find-scale", full, measured)
        ratio, rest = tool.split(", nearest ", 1)
        named, rest = rest.rsplit(", exact ", 1)
        named, difference = named.rsplit(", ", 1)
        page = (answer(browser, "Scale"), answer(browser, "Nearest named scale"), answer(browser, "Exact ratio"))
        check(page == (ratio, "%s, difference %s" % (named, difference), rest),
              "Find the scale, %s measured %s: %r as tarvenix-calc's %r" % (full, measured, page, tool))
    check(not browser.find_element(By.ID, "find-hint").is_displayed(), "read lengths hide the hint")
    # Use: the exact ratio, then (by the keyboard's arrow) the named scale.
    type_into(by_name(browser, "Full-size length"), "6655 mm")
    type_into(by_name(browser, "Measured on the plan"), "92.5 mm")
    by_name(browser, "Use").click()
    check((by_name(browser, "Scale numerator").get_attribute("value"),
           by_name(browser, "Scale denominator").get_attribute("value")) == ("37", "2662"),
          "Use writes the exact ratio 37 / 2662 into the scale fields")
    browser.find_element(By.ID, "find-use-exact").send_keys(Keys.ARROW_DOWN)
    check(browser.find_element(By.ID, "find-use-named").is_selected(), "the arrow key chooses the named scale")
    by_name(browser, "Use").send_keys(Keys.ENTER)
    check((by_name(browser, "Scale numerator").get_attribute("value"),
           by_name(browser, "Scale denominator").get_attribute("value")) == ("1", "72") and
          "d=72" in browser.current_url, "Use writes the named scale 1 / 72 into the scale fields and the address")
    type_into(by_name(browser, "Measured on the plan"), "92.5")
    check(browser.find_element(By.ID, "find-hint").is_displayed() and answer(browser, "Scale") == "" and
          not by_name(browser, "Use").is_enabled(), "a length without its unit: the hint, no answer, no Use")
    type_into(by_name(browser, "Measured on the plan"), "92.5 mm")

    # Scale speed at the scale fields' H0.
    pick(browser, "Named scale", "h0")
    open_question(browser, "speed-title")
    check(browser.find_element(By.ID, "speed-scale").text == "Scale from the scale fields: 1 / 87",
          "Scale speed takes the scale fields' 1 / 87")
    for distance, time, speed in (("3 m", "6 s", "80 km/h"), ("10 ft", "1.5 min", "50 mph"), ("2.5 m", "0.1 h", "88 ft/s")):
        type_into(by_name(browser, "Distance on the model"), distance)
        type_into(by_name(browser, "Time taken"), time)
        type_into(by_name(browser, "Or run at full-size speed"), speed)
        page = (answer(browser, "Full-size speed"), answer(browser, "Time over the distance"))
        tool = (tool_answer(calc, "--speed", "-s", "1/87", distance, time),
                tool_answer(calc, "--time-for", speed, "-s", "1/87", distance))
        check(page == tool, "Scale speed, %s in %s, at %s: %r as tarvenix-calc's %r" % (distance, time, speed, page, tool))
    km = tool_answer(calc, "--scale-distance", "-s", "1/87", "1 km").split(", ")[0]
    mile = tool_answer(calc, "--scale-distance", "-s", "1/87", "1 mi").split(", ")[1]
    check(answer(browser, "A scale kilometre and a scale mile") == "1 km = %s, 1 mi = %s" % (km, mile),
          "the scale kilometre and mile as tarvenix-calc --scale-distance gives them (%r)" %
          answer(browser, "A scale kilometre and a scale mile"))
    type_into(by_name(browser, "Time taken"), "6")
    check(browser.find_element(By.ID, "speed-hint").text == "Write the time with its unit: 6 s, 1.5 min" and
          answer(browser, "Full-size speed") == "", "a time without its unit: the time's hint, no speed")
    # Another scale in the fields changes the answers at once.
    type_into(by_name(browser, "Scale denominator"), "160")
    type_into(by_name(browser, "Time taken"), "6 s")
    check(answer(browser, "Full-size speed") == tool_answer(calc, "--speed", "-s", "1/160", "2.5 m", "6 s"),
          "a scale typed into the fields is the speed's scale")

    # Rescale: the copier's percentage.
    open_question(browser, "rescale-title")
    for from_scale, to_scale in (("1:48", "1:20.3"), ("H0", "OO"), ("1/72", "1/48"), ("1:87", "1:87")):
        type_into(by_name(browser, "From scale"), from_scale)
        type_into(by_name(browser, "To scale"), to_scale)
        page = answer(browser, "Copier setting")
        tool = tool_answer(calc, "--rescale", from_scale, to_scale)
        check(page == tool, "Rescale %s to %s: %r as tarvenix-calc's %r" % (from_scale, to_scale, page, tool))
    type_into(by_name(browser, "To scale"), "1:")
    check(browser.find_element(By.ID, "rescale-hint").is_displayed() and answer(browser, "Copier setting") == "",
          "an unreadable scale: the hint, no percentage")
    type_into(by_name(browser, "To scale"), "1:20.3")


def scaled_measures(browser, calc):
    """Areas, volumes and weights at the scale fields' scale, against
    tarvenix-calc --scale-area, --scale-volume and --scale-weight."""
    type_into(by_name(browser, "Scale numerator"), "1")
    type_into(by_name(browser, "Scale denominator"), "6")
    open_question(browser, "measure-title")
    check(browser.find_element(By.ID, "measure-scale").text == "Scale from the scale fields: 1 / 6",
          "areas, volumes and weights take the scale fields' 1 / 6")
    for measure, value, output, reverse in (("weight", "850 kg", "", False), ("weight", "850 kg", "g", False),
                                             ("weight", "3.935 kg", "", True), ("area", "16.2 m²", "", False),
                                             ("area", "16.2 m2", "ft²", False), ("volume", "2 ft³", "l", True)):
        pick(browser, "Measure", measure)
        type_into(by_name(browser, "Value with its unit"), value)
        pick(browser, "Answer in", output)
        browser.find_element(By.ID, "measure-to-full" if reverse else "measure-to-model").click()
        page = answer(browser, "Answer")
        tool = tool_answer(calc, "--scale-" + measure, "-s", "1:6", value, *(["--to", output] if output else []),
                           *(["--reverse"] if reverse else []))
        check(page == tool and page != "", "%s %s at 1:6%s%s: %r as tarvenix-calc's %r" %
              (measure, value, " to " + output if output else "", " to full size" if reverse else "", page, tool))
    pick(browser, "Measure", "weight")
    pick(browser, "Answer in", "")
    browser.find_element(By.ID, "measure-to-model").click()
    type_into(by_name(browser, "Value with its unit"), "850 kg")
    check(answer(browser, "Answer") == "3.935 kg", "850 kg at 1:6 is 3.935 kg on the model")
    type_into(by_name(browser, "Value with its unit"), "850")
    check(browser.find_element(By.ID, "measure-hint").is_displayed() and answer(browser, "Answer") == "",
          "a weight without its unit: the hint, no answer")
    type_into(by_name(browser, "Value with its unit"), "850 kg")
    check(not browser.find_element(By.ID, "measure-hint").is_displayed(), "a weight read hides the hint")


def wait_for_file(path):
    WebDriverWait(None, 20, poll_frequency=0.05).until(lambda _: path.exists() and path.stat().st_size > 0)
    # A download is written whole under another name and then renamed.
    return path.read_bytes()


def draw_rule(browser, scale, marks, length):
    type_into(by_name(browser, "Scale of the rule"), scale)
    pick(browser, "Marks in", marks)
    type_into(by_name(browser, "Length on paper"), length)
    by_name(browser, "Draw").click()


def tool_rule(calc, scale, marks, length):
    return subprocess.run([calc, "--scale-rule", "-s", scale, "--marks", marks, "--length", length, "--row-length",
                           "180 mm"], capture_output=True, check=True).stdout


MM_PER_POINT = 25.4 / 72


def pdf_segments(pdf, folder):
    """The straight lines of the PDF's first page, in millimetres from its top
    left corner: (x1, y1, x2, y2, stroke width), read back by pdftocairo."""
    svg = Path(folder) / "printed-rule.svg"
    subprocess.run(["pdftocairo", "-svg", "-f", "1", "-l", "1", str(pdf), str(svg)], check=True)
    segments = []
    for path in re.findall(r"<path [^>]*>", svg.read_text()):
        data = re.search(r' d="([^"]*)"', path)
        width = re.search(r'stroke-width[:=]"?([0-9.e-]+)', path)
        if not data or not width:
            continue
        matrix = re.search(r'transform="matrix\(([^)]*)\)"', path)
        a, b, c, d, e, f = [float(n) for n in re.split(r"[ ,]+", matrix.group(1).strip())] if matrix else (
            1, 0, 0, 1, 0, 0)
        numbers = [float(n) for n in re.findall(r"-?[0-9.]+(?:e-?[0-9]+)?", data.group(1))]
        if not re.fullmatch(r"\s*M[-0-9. e]+L[-0-9. e]+", data.group(1)) or len(numbers) != 4:
            continue
        x1, y1, x2, y2 = numbers
        points = [(a * x + c * y + e, b * x + d * y + f) for x, y in ((x1, y1), (x2, y2))]
        scale = (abs(a * d - b * c)) ** 0.5
        segments.append((points[0][0] * MM_PER_POINT, points[0][1] * MM_PER_POINT, points[1][0] * MM_PER_POINT,
                         points[1][1] * MM_PER_POINT, float(width.group(1)) * scale * MM_PER_POINT))
    return segments


def printed_rule(browser, folder, shots, paper, size_inches):
    """The rule printed alone at 100 %: the check bar 100 mm long within
    0.1 mm, measured in the PDF. Returns the largest difference found."""
    browser.execute_script("window.print = function () {};")
    by_name(browser, "Print the rule").click()
    width, height = size_inches
    pdf = Path(folder) / ("printed-rule-%s.pdf" % paper)
    pdf.write_bytes(base64.b64decode(browser.execute_cdp_cmd("Page.printToPDF", {
        "preferCSSPageSize": False, "printBackground": False, "scale": 1.0, "paperWidth": width,
        "paperHeight": height, "marginTop": 0, "marginBottom": 0, "marginLeft": 0, "marginRight": 0})["data"]))
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True, text=True, check=True).stdout
    words = text.split()
    check(re.search(r"Pages:\s+1\n", info) is not None and "H0 1:87 (ft)" in " ".join(words) and
          "100 mm" in " ".join(words) and "Tarvenix" not in text and "Calculate" not in text,
          "Print the rule (%s): one page, the rule alone (%r)" % (paper, " ".join(words)[:120]))
    segments = pdf_segments(pdf, folder)
    horizontal = [(abs(x2 - x1), min(x1, x2), y1, w) for x1, y1, x2, y2, w in segments if abs(y2 - y1) < 0.01]
    # The check bars: the 100 mm one and the 4-inch one, drawn 0.2 mm wide.
    bars = sorted(h for h in horizontal if abs(h[3] - 0.2) < 0.01)
    found = {}
    for wanted in (100.0, 101.6):
        near = [bar for bar in bars if abs(bar[0] - wanted) < 1]
        found[wanted] = near[0] if near else None
    worst = 0.0
    for wanted, bar in found.items():
        difference = abs(bar[0] - wanted) if bar else float("inf")
        worst = max(worst, difference)
        check(difference <= 0.1, "Print the rule (%s): the %.1f mm check bar measures %s mm in the PDF" %
              (paper, wanted, "%.4f" % bar[0] if bar else "(not found)"))
    # The 180 mm row's edge, and the page's margin: 5 mm, and 8 mm inside
    # the drawing to its zero mark.
    edge = [h for h in horizontal if abs(h[0] - 180) < 1]
    check(bool(edge) and abs(edge[0][0] - 180) <= 0.1 and abs(edge[0][1] - 13) <= 0.5,
          "Print the rule (%s): the 180 mm row measures %s mm, 13 mm from the paper's left edge (%s)" %
          (paper, "%.4f" % edge[0][0] if edge else "(none)", "%.2f" % edge[0][1] if edge else "-"))
    if edge:
        worst = max(worst, abs(edge[0][0] - 180))
    print("     %s: check bars %s, row %s mm" % (paper, {k: v and round(v[0], 4) for k, v in found.items()},
                                                 edge and round(edge[0][0], 4)))
    subprocess.run(["pdftoppm", "-png", "-r", "100", "-f", "1", "-l", "1", str(pdf),
                    str(Path(shots) / ("rule-print-%s" % paper))], check=True)
    return worst


def scale_rule(browser, calc, folder, shots):
    """The scale rule: its scale taken from the scale fields, drawn by the
    program, downloaded as the SVG tarvenix-calc --scale-rule writes byte for
    byte, named for a screen reader, printed alone at its size."""
    browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
    pick(browser, "Named scale", "h0")
    open_question(browser, "rule-summary")
    check(by_name(browser, "Scale of the rule").get_attribute("id") == "rule-scale" and
          answer(browser, "Scale of the rule") == "1:87" and answer(browser, "Length on paper") == "180 mm",
          "the rule's scale is the scale fields' 1:87, its length 180 mm (%r)" % answer(browser, "Scale of the rule"))
    target = Path(folder) / "tarvenix-rule.svg"
    for scale, marks, length in (("1:87", "ft", "180 mm"), ("H0", "ft", "200 mm"), ("1:48", "in", "10 in"),
                                 ("1:20.3", "m", "300 mm"), ("1:72", "cm", "10 mm"), ("1/160", "yd", "2000 mm")):
        draw_rule(browser, scale, marks, length)
        drawing = browser.find_element(By.ID, "rule-drawing")
        WebDriverWait(browser, 10).until(lambda b: drawing.is_displayed())
        if target.exists():
            target.unlink()
        by_name(browser, "Download SVG").click()
        page = wait_for_file(target)
        tool = tool_rule(calc, scale, marks, length)
        title = re.search(rb"<title>([^<]*)</title>", tool).group(1).decode()
        check(page == tool and drawing.accessible_name == "Scale rule " + title and
              drawing.get_attribute("role") == "img" and
              len(drawing.find_elements(By.CSS_SELECTOR, "line")) == tool.count(b"<line "),
              "the rule %s, %s, %s: the page's SVG is tarvenix-calc --scale-rule's byte for byte (%d bytes), "
              "shown as an image named %r" % (scale, marks, length, len(page), drawing.accessible_name))
    # A rule shown follows the scale fields.
    draw_rule(browser, "H0", "ft", "180 mm")
    type_into(by_name(browser, "Scale denominator"), "48")
    by_name(browser, "Scale numerator").click()
    drawing = browser.find_element(By.ID, "rule-drawing")
    check(answer(browser, "Scale of the rule") == "1:48" and
          drawing.accessible_name == "Scale rule O (America) 1:48 (ft)",
          "a scale typed into the scale fields is the shown rule's scale (%r)" % drawing.accessible_name)
    pick(browser, "Named scale", "h0")
    check(drawing.accessible_name == "Scale rule H0 1:87 (ft)", "a named scale picked is the shown rule's scale")
    # Shown scaled down to the page's width, never wider.
    fits = browser.execute_script(
        "var s = document.querySelector('#rule-drawing svg').getBoundingClientRect();"
        "var d = document.getElementById('rule-drawing').getBoundingClientRect();"
        "return s.width <= d.width && s.width > 0 && s.height > 0;")
    check(fits, "the drawing fits its section")
    # What keeps a rule from being drawn is said, and nothing is printed.
    for scale, marks, length, problem in (("1:", "ft", "180 mm", "Write a scale: 1:48, 1/87, H0, 1:20.3"),
                                          ("H0", "ft", "180", "Write a length from 10 mm to 2000 mm"),
                                          ("H0", "ft", "2001 mm", "Write a length from 10 mm to 2000 mm"),
                                          ("1:100000", "cm", "100 mm", "At this scale these marks lie too close")):
        draw_rule(browser, scale, marks, length)
        shown = browser.find_element(By.ID, "rule-problem").text
        check(shown.startswith(problem) and not browser.find_element(By.ID, "rule-drawing").is_displayed() and
              not by_name(browser, "Print the rule").is_enabled(),
              "the rule %s, %s, %s is not drawn: %r" % (scale, marks, length, shown))
    # The program gets each text whole, with its length: a NUL does not end it.
    draw_rule(browser, "H0", "ft", "180 mm")
    browser.execute_script("document.getElementById('rule-scale').value = 'H0\\u0000 junk';")
    by_name(browser, "Draw").click()
    check(browser.find_element(By.ID, "rule-problem").text.startswith("Write a scale") and
          not browser.find_element(By.ID, "rule-drawing").is_displayed(),
          "a scale with a NUL in it is read whole, and is no scale")
    draw_rule(browser, "H0", "ft", "180 mm")
    check(browser.find_element(By.ID, "rule-actual-size").text.startswith('Print at "Actual size" (100 %)'),
          "the note says to print at actual size")
    worst = 0.0
    for paper, size in (("a4", (210 / 25.4, 297 / 25.4)), ("letter", (8.5, 11))):
        worst = max(worst, printed_rule(browser, folder, shots, paper, size))
    print("     largest difference from the drawn lengths in the PDFs: %.4f mm" % worst)


def downloads(browser, folder):
    browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
    by_name(browser, "Clear").click()
    type_into(by_name(browser, "Scale denominator"), "50")
    pick(browser, "Output unit", "cm")
    type_into(by_name(browser, "Input values"), "Żuraw: 250\n12,5")
    by_name(browser, "Calculate").click()
    by_name(browser, "Save to file").click()
    target = Path(folder) / "tarvenix.txt"
    for _ in range(100):
        if target.exists() and target.stat().st_size > 0:
            break
        time.sleep(0.1)
    expected = "***** Skala 1 / 50 *****\r\nŻuraw: 250 mm = 0.500 cm\r\n12,5 mm = 0.025 cm\r\n".encode("cp1250")
    got = target.read_bytes() if target.exists() else b"(no file: %r)" % os.listdir(folder)
    check(got == expected, "Save to file: Windows-1250, CR LF (%r)" % got)
    # Each kind under a name of its own; the window's order of the kinds.
    buttons = [b.get_attribute("id") for b in browser.find_elements(By.CSS_SELECTOR, "#csv, #csv-comma")]
    check(buttons == ["csv", "csv-comma"], "English offers the point kind first (%r)" % buttons)
    by_name(browser, "Download CSV, decimal comma").click()
    csv = Path(folder) / "tarvenix-decimal-comma.csv"
    for _ in range(100):
        if csv.exists() and csv.stat().st_size > 0:
            break
        time.sleep(0.1)
    rows = csv.read_bytes().decode("utf-8-sig").splitlines()[1:] if csv.exists() else []
    check(rows == ["1 / 50;Żuraw;250;mm;0,500;cm", "1 / 50;;\"12,5\";mm;0,025;cm"] and
          list(csv_module.reader(rows, delimiter=";")) == [["1 / 50", "Żuraw", "250", "mm", "0,500", "cm"],
                                                           ["1 / 50", "", "12,5", "mm", "0,025", "cm"]],
          "CSV with a decimal comma, as the window saves it (%r)" % rows)


def copied(browser, base):
    """Copy results: the results list on the clipboard and the note of how
    many lines."""
    browser.execute_cdp_cmd("Browser.grantPermissions", {"origin": base.rstrip("/"),
                                                          "permissions": ["clipboardReadWrite",
                                                                          "clipboardSanitizedWrite"]})
    by_name(browser, "Copy results").click()
    WebDriverWait(browser, 10).until(lambda b: b.find_element(By.ID, "status").text != "")
    clipboard = browser.execute_async_script(
        "const done = arguments[arguments.length - 1]; navigator.clipboard.readText().then(done, e => done(String(e)));")
    check(clipboard == results(browser) and browser.find_element(By.ID, "status").text == "3 lines copied",
          "Copy results: the results list on the clipboard, \"3 lines copied\" (%r)" % clipboard)


def printed(browser, folder):
    """The printout: the results list alone, one line under the other, one
    inch (72 points) from the left and top edges of the paper."""
    browser.execute_script("window.print = function () {};")
    by_name(browser, "Print").click()
    pdf = Path(folder) / "printed.pdf"
    pdf.write_bytes(base64.b64decode(browser.execute_cdp_cmd(
        "Page.printToPDF", {"preferCSSPageSize": True, "printBackground": False})["data"]))
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True, text=True,
                          check=True).stdout
    lines = [line.strip() for line in text.splitlines() if line.strip()]
    check(lines == [line for line in results(browser).splitlines() if line],
          "Print: the results list alone (%r)" % lines)
    box = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", str(pdf), "-"], capture_output=True,
                         text=True, check=True).stdout
    first = [w for w in box.splitlines() if w.strip().startswith("<word")][0]
    x = float(first.split('xMin="')[1].split('"')[0])
    y = float(first.split('yMin="')[1].split('"')[0])
    check(71 <= x <= 74 and 71 <= y <= 80, "Print: one-inch margins (first word at %.1f, %.1f pt)" % (x, y))


def languages(browser, base, shots):
    by_name(browser, "Clear").click()
    type_into(by_name(browser, "Input values"), "x")
    by_name(browser, "Calculate").click()
    check(browser.find_element(By.ID, "status").text == "Skipped 1 line that is not a value", "one line skipped")
    Select(browser.find_element(By.ID, "language")).select_by_visible_text("Polski")
    check(browser.find_element(By.ID, "status").text == "", "a switch of language leaves no English note")
    screenshot(browser, 360, 780, Path(shots) / "web-360-pl.png")
    screenshot(browser, 360, 780, Path(shots) / "web-360-rule-pl.png", "scale-rule-section")
    check(caption(browser) == "Modelarski Tarvenix  V1.1    Polski", "Polski: the window's caption")
    check(by_name(browser, "Przelicz").tag_name == "button", "Polski: the Calculate button is \"Przelicz\"")
    check(browser.find_element(By.ID, "find-scale-title").text == "Ustal skalę" and
          by_name(browser, "Wymiar rzeczywisty").get_attribute("id") == "find-full" and
          browser.find_element(By.ID, "find-nearest").get_attribute("value").endswith(", różnica -0.075 %"),
          "Polski: the scale questions in Polish, their answers kept")
    check(browser.find_element(By.ID, "rule-title").text == "Linijka skalowa" and
          browser.find_element(By.ID, "rule-drawing").accessible_name.startswith("Linijka skalowa ") and
          browser.find_element(By.ID, "measure-title").text == "Powierzchnie, objętości i masy",
          "Polski: the scale rule and its drawing's name, and the areas question, in Polish")
    buttons = [b.get_attribute("id") for b in browser.find_elements(By.CSS_SELECTOR, "#csv, #csv-comma")]
    check(buttons == ["csv-comma", "csv"], "Polski offers the decimal-comma CSV first, as the window (%r)" % buttons)
    check("lang=pl" in browser.current_url, "the language is in the address")
    browser.get(browser.current_url)
    wait_ready(browser)
    check(browser.title.endswith("Polski"), "a reload keeps the address's language")
    browser.get(base + "?lang=de&from=in&to=mm&n=1&d=87&frac=0")
    wait_ready(browser)
    check(browser.find_element(By.ID, "input-unit").get_attribute("value") == "in" and
          browser.find_element(By.ID, "denominator").get_attribute("value") == "87" and
          browser.title.endswith("Deutsch"), "an address with settings opens that setup")
    check(Select(by_name(browser, "Benannter Maßstab")).first_selected_option.get_attribute("value") == "h0",
          "1 / 87 in the address shows H0 as the named scale")
    # The address's names and units in any case, a unit also by its name.
    browser.get(base + "?LANG=DE&From=FT&TO=Inches&N=10&D=762")
    wait_ready(browser)
    check(browser.find_element(By.ID, "input-unit").get_attribute("value") == "ft" and
          browser.find_element(By.ID, "output-unit").get_attribute("value") == "in" and
          browser.find_element(By.ID, "numerator").get_attribute("value") == "10" and
          Select(by_name(browser, "Benannter Maßstab")).first_selected_option.get_attribute("value") == "oo" and
          browser.title.endswith("Deutsch"), "an address in any case opens its setup (%s)" % browser.current_url)
    shown = [" ".join(option.text.split()) for option in Select(by_name(browser, "Benannter Maßstab")).options]
    check("Spur 1 1:32" in shown and "Spur 00 1:76,2" in shown and "1:72" in shown and
          not any("Gauge" in text or "Britain" in text for text in shown),
          "German names the scales as the window's German Scale menu does, ratios with a decimal comma (%r)" % shown)
    browser.get(base + "?lang=en")
    wait_ready(browser)


# Browsers that cannot run the program: one whose WebAssembly has no
# exceptions fails every compile, as such a browser's does; one without
# WebAssembly at all.
OLD_BROWSERS = {
    "without WebAssembly's exceptions": """
for (const name of ['compile', 'compileStreaming', 'instantiate', 'instantiateStreaming']) {
  WebAssembly[name] = () => Promise.reject(new WebAssembly.CompileError('invalid opcode: try'));
}
""",
    "without WebAssembly": "delete window.WebAssembly;",
}


def unsupported(browser, base):
    """The page tells a browser that cannot run the program so, and keeps
    Calculate off."""
    for what, source in OLD_BROWSERS.items():
        added = browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        browser.get(base)
        note = browser.find_element(By.ID, "unsupported")
        WebDriverWait(browser, 20).until(lambda b: note.is_displayed())
        check("cannot run Tarvenix" in note.text and not by_name(browser, "Calculate").is_enabled(),
              "a browser %s is told it cannot run the program, Calculate stays off (%r)" % (what, note.text))
        browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})


def main():
    site, calc, axe_path, shots = sys.argv[1:5]
    axe = Path(axe_path).read_text()
    Path(shots).mkdir(parents=True, exist_ok=True)
    port = free_port()
    base = "http://127.0.0.1:%d/" % port
    server = start_server(site, port)
    with tempfile.TemporaryDirectory() as scratch:
        # A browser set to Polish starts the page in Polish.
        browser = start_browser(os.path.join(scratch, "profile-pl"), scratch, "pl-PL,pl")
        try:
            browser.get(base)
            wait_ready(browser)
            check(caption(browser) == "Modelarski Tarvenix  V1.1    Polski", "a Polish browser gets the page in Polish")
        finally:
            browser.quit()
        browser = start_browser(os.path.join(scratch, "profile-old"), scratch)
        try:
            unsupported(browser, base)
        finally:
            browser.quit()
        browser = start_browser(os.path.join(scratch, "profile"), scratch)
        try:
            browser.get(base)
            wait_ready(browser)
            check(caption(browser) == "Modellers Tarvenix V1.1    English", "an English browser gets English")
            for name in ("Input values", "Input unit", "Output unit", "Scale numerator", "Scale denominator",
                         "Results", "Calculate", "New values", "Clear"):
                by_name(browser, name)
            check(True, "every control found by the window's accessible name")
            check(not browser.find_element(By.ID, "unsupported").is_displayed(),
                  "a browser that runs the program is not told it cannot")
            calculations(browser, calc)
            scale_questions(browser, calc)
            scaled_measures(browser, calc)
            scale_rule(browser, calc, scratch, shots)
            downloads(browser, scratch)
            copied(browser, base)
            printed(browser, scratch)
            run_axe(browser, axe, "light")
            browser.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            run_axe(browser, axe, "dark")
            screenshot(browser, 360, 780, Path(shots) / "web-360-dark.png")
            screenshot(browser, 360, 780, Path(shots) / "web-360-questions-dark.png", "scale-questions")
            browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
            screenshot(browser, 360, 780, Path(shots) / "web-360.png")
            screenshot(browser, 1280, 800, Path(shots) / "web-1280.png")
            screenshot(browser, 360, 780, Path(shots) / "web-360-questions.png", "scale-questions")
            screenshot(browser, 1280, 800, Path(shots) / "web-1280-questions.png", "scale-questions")
            screenshot(browser, 360, 780, Path(shots) / "web-360-measures.png", "scale-measure")
            screenshot(browser, 360, 780, Path(shots) / "web-360-rule.png", "scale-rule-section")
            screenshot(browser, 1280, 800, Path(shots) / "web-1280-rule.png", "scale-rule-section")
            languages(browser, base, shots)

            # Offline: the service worker holds every file.
            WebDriverWait(browser, 20).until(lambda b: b.execute_script(
                "return navigator.serviceWorker.controller !== null"))
            errors = browser.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors", [])
            check(not errors, "the page can be installed as an app (%r)" % errors)
            server.terminate()
            server.wait()
            server = None
            browser.get(base + "?lang=en&from=mm&to=mm&n=10&d=762")
            wait_ready(browser)
            type_into(by_name(browser, "Input values"), "20000")
            by_name(browser, "Calculate").click()
            check(results(browser).endswith("20000 mm = 262.467 mm\n"),
                  "with the server stopped the page loads from the service worker and calculates")
        finally:
            browser.quit()
            if server:
                server.terminate()
    if FAILURES:
        print("%d checks failed" % len(FAILURES))
        return 1
    print("web page test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
