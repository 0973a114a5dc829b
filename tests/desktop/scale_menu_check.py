# SPDX-License-Identifier: GPL-3.0-or-later
"""The Scale menu over AT-SPI, Copy results with real keys, Ctrl+Q.

Starts the program on the private display and checks: the menu bar holds
Options, Scale, Language, About in that order, with the Scale menu's title
translated, in English, Polish and German (switched through the Language
menu); the entries are named by name and ratio; picking H0 sets the scale
fields to 1 and 87 and Reverse the ratio swaps them; Calculate then gives the
lines tarvenix-calc gives for the same ratio; Ctrl+Shift+C puts exactly those
lines on the clipboard (read with xclip); Ctrl+Q ends the program.
"""

import subprocess
import sys
import time

import atspi_names as a
from atspi_names import R, check, wait_for

MENU_BARS = [
    ("English", ["Options", "Scale", "Notation", "Language", "About"]),
    ("Polski", ["Opcje", "Skala", "Notacja", "Język", "O programie"]),
    ("Deutsch", ["Optionen", "Maßstab", "Schreibweise", "Sprache", "Über Modell-Tarvenix"]),
]
INPUT = "229.885\n20000\n1.5"


def named(node, name):
    """The first node below `node` with this name, whatever its role."""
    for child in a.children(node):
        if child.get_name() == name:
            return child
        below = named(child, name)
        if below is not None:
            return below
    return None


def text_of(node):
    return a.Atspi.Text.get_text(node, 0, -1)


def menu_bar_titles(frame):
    bar = next((c for c in a.children(frame) if c.get_role() == R.MENU_BAR), None)
    return [c.get_name() for c in a.children(bar)] if bar is not None else []


def fields(frame):
    return text_of(named(frame, "Scale numerator")), text_of(named(frame, "Scale denominator"))


def wait_until(condition, what):
    return wait_for(lambda: True if condition() else None, what)


def settled(read, wanted, seconds=10):
    """What read() gives once it gives `wanted`, or after `seconds`."""
    deadline = time.monotonic() + seconds
    value = read()
    while value != wanted and time.monotonic() < deadline:
        time.sleep(0.2)
        value = read()
    return value


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)
    time.sleep(0.5)


def main():
    program = a.PROGRAM = subprocess.Popen([sys.argv[1]])
    tool = sys.argv[2]
    try:
        app = wait_for(a.application, "the Tarvenix application")
        wait_for(lambda: a.main_window(app), "the main window")
        for language, titles in MENU_BARS:
            if language != "English":
                a.press(a.find(a.main_window(app), R.MENU_ITEM, language))
            frame = wait_for(lambda: (lambda f: f if f is not None and f.get_name().endswith(language) else None)(
                a.main_window(app)), f"main window in {language}")
            a.Atspi.Accessible.clear_cache(app)
            shown = settled(lambda: menu_bar_titles(frame), titles)
            print(language, "menu bar:", shown)
            check(shown == titles, f"{language}: the menu bar reads {shown}, not {titles}")
        a.press(a.find(a.main_window(app), R.MENU_ITEM, "English"))
        frame = wait_for(lambda: (lambda f: f if f is not None and f.get_name().endswith("English") else None)(
            a.main_window(app)), "main window in English")
        a.Atspi.Accessible.clear_cache(app)

        # Name and ratio with a blank between them, without the "&" of the
        # menu letter or the tab that lines the ratios up in the menu.
        for name in ["H0 1:87", "OO 1:76.2", "N (Japan) 1:150", "H 1:72", "Reverse the ratio"]:
            check(a.find(frame, R.MENU_ITEM, name) is not None, f"no menu entry named {name!r}")
        a.press(a.find(frame, R.MENU_ITEM, "H0 1:87"))
        wait_until(lambda: fields(frame) == ("1", "87"), "the scale fields set to 1 / 87 by H0")
        a.press(a.find(frame, R.MENU_ITEM, "Reverse the ratio"))
        wait_until(lambda: fields(frame) == ("87", "1"), "the scale fields swapped to 87 / 1")

        # Typed into the input list with real keys (the comma key gives the point).
        window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tarvenix"], check=True,
                                   capture_output=True, text=True).stdout.split()[0]
        xdotool("mousemove", "--window", window_id, "80", "400")
        xdotool("click", "1")
        for number, line in enumerate(INPUT.split("\n")):
            if number > 0:
                xdotool("key", "Return")
            xdotool("type", "--delay", "50", line.replace(".", ","))
        typed = settled(lambda: text_of(named(frame, "Input values")), INPUT)
        check(typed == INPUT, f"the input list holds {typed!r} after typing, not {INPUT!r}")

        a.press(a.find(frame, R.MENU_ITEM, "Calculate"))
        expected = subprocess.run([tool, "--scale", "h0", "--reverse"], input=INPUT + "\n", check=True,
                                  capture_output=True, text=True).stdout
        results = named(frame, "Results")
        wait_until(lambda: text_of(results) + "\n" == expected,
                   f"the results of tarvenix-calc --scale h0 --reverse:\n{expected}")
        print("results:", repr(text_of(results)))

        xdotool("key", "ctrl+shift+c")
        clipboard = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                   check=False).stdout.decode()
        print("clipboard:", repr(clipboard))
        check(clipboard == expected, f"the clipboard holds {clipboard!r}, not {expected!r}")

        xdotool("key", "ctrl+q")
        try:
            status = program.wait(timeout=10)
            check(status == 0, f"Ctrl+Q ended the program with status {status}")
        except subprocess.TimeoutExpired:
            check(False, "Ctrl+Q did not end the program")
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=10)
    print("Scale menu check:", "FAILED" if a.failures else "passed")
    return 1 if a.failures else 0


if __name__ == "__main__":
    sys.exit(main())
