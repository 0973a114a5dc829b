# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as assistive technology sees it over AT-SPI.

Starts the program, finds its main window on the accessibility bus and
checks, in English, then Polish, then German (switched through the Language
menu's items, pressed over AT-SPI): every control is named, no name is a
component name such as "ToolButton5", no two controls share a name, and the
names change with the language; the toolbar and the notes group have their
own names in the language. The banner is a link that can be pressed and
describes its address; the about box names its icon and its link.
"""

import re
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import gi.repository.GLib  # noqa: E402

# The action calls used here are the ones every AT-SPI version has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

R = Atspi.Role
CONTROL_ROLES = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.COMBO_BOX, R.TEXT, R.ENTRY, R.PASSWORD_TEXT,
    R.LINK, R.CHECK_BOX, R.RADIO_BUTTON, R.SPIN_BUTTON, R.SLIDER, R.MENU_ITEM,
}
COMPONENT_NAME = re.compile(r"^[A-Za-z]+[0-9]+$")
LANGUAGES = [
    ("English", ["Input unit", "Output unit", "Scale numerator", "Scale denominator", "Input values",
                 "Results", "Imperial units", "Help", "Banner", "New Values", "Calculate", "Print",
                 "Save to file", "Clear"]),
    ("Polski", ["Jednostka wejściowa", "Jednostka wyjściowa", "Licznik skali", "Mianownik skali",
                "Wartości wejściowe", "Wyniki", "Jednostki imperialne", "Pomoc", "Baner", "Nowe wartości",
                "Przelicz", "Drukuj", "Zapisz do pliku", "Wyczyść"]),
    ("Deutsch", ["Eingabeeinheit", "Ausgabeeinheit", "Maßstab, Zähler", "Maßstab, Nenner", "Eingabewerte",
                 "Ergebnisse", "Angloamerikanische Maßeinheiten", "Hilfe", "Werbebanner", "Neue Werte",
                 "Berechnen", "Drucken", "Speichern", "Rücksetzen"]),
]
# The toolbar and the notes group, which hold controls and are named as the
# focus enters them.
CONTAINERS = {
    "English": [(R.TOOL_BAR, "Toolbar"), (R.PANEL, "Notes")],
    "Polski": [(R.TOOL_BAR, "Pasek narzędzi"), (R.PANEL, "Uwagi")],
    "Deutsch": [(R.TOOL_BAR, "Werkzeugleiste"), (R.PANEL, "Hinweise")],
}
WAIT_SECONDS = 30

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


PROGRAM = None
# The exit status when the program could not even start on the display.
NOT_STARTED = 75


def wait_for(find, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if PROGRAM is not None and PROGRAM.poll() is not None:
            print(f"the program ended with status {PROGRAM.returncode} before {what} was found")
            raise SystemExit(NOT_STARTED)
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"not found over AT-SPI: {what}")


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_name() == "Tarvenix":
            return app
    return None


def window(app, role, name_start):
    for w in children(app):
        if w.get_role() == role and w.get_name().startswith(name_start) and showing(w):
            return w
    return None


def controls(node, found=None):
    """The showing controls under node; a drop-down list's items and a text
    field's scroll bars belong to the list or field."""
    if found is None:
        found = []
    for child in children(node):
        if not showing(child):
            continue
        if child.get_role() in CONTROL_ROLES:
            found.append(child)
        if child.get_role() not in (R.COMBO_BOX, R.TEXT, R.ENTRY):
            controls(child, found)
    return found


def find(node, role, name):
    for child in children(node):
        if child.get_role() == role and child.get_name() == name:
            return child
        below = find(child, role, name)
        if below is not None:
            return below
    return None


def action_names(node):
    action = node.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i).lower() for i in range(action.get_n_actions())]


def press(node):
    names = action_names(node)
    node.get_action_iface().do_action(names.index("press") if "press" in names else 0)


def press_opening_modal(node):
    """Presses an item whose command shows a modal window: the program
    answers only when that window closes, so the call is not waited for."""
    Atspi.set_timeout(1000, -1)
    try:
        press(node)
    except gi.repository.GLib.GError:
        pass
    Atspi.set_timeout(-1, -1)


def main_window(app):
    return window(app, R.FRAME, "Mod")


def check_language(app, language, expected):
    def frame_in_language():
        frame = main_window(app)
        return frame if frame is not None and frame.get_name().endswith(language) else None

    frame = wait_for(frame_in_language, f"main window in {language}")
    Atspi.Accessible.clear_cache(app)
    names = wait_for(lambda: (lambda n: n if set(expected) <= set(n) else None)(
        [c.get_name() for c in controls(frame)]), f"the {language} names")
    print(language, names)
    check(all(names), f"{language}: an unnamed control in {names}")
    check(not [n for n in names if COMPONENT_NAME.match(n)], f"{language}: component names in {names}")
    check(len(set(names)) == len(names), f"{language}: names shared in {names}")
    for role, name in CONTAINERS[language]:
        check(find(frame, role, name) is not None, f"{language}: no {role.value_nick} named {name!r}")
    banner = find(frame, R.LINK, expected[8])
    check(banner is not None, f"{language}: no banner link")
    if banner is not None:
        check(banner.get_description().startswith("http"), f"{language}: banner described as "
              f"{banner.get_description()!r}")
        check("press" in action_names(banner), f"{language}: the banner cannot be pressed: {action_names(banner)}")
    return set(names)


def check_about_box(app):
    press_opening_modal(find(main_window(app), R.MENU_ITEM, "About"))
    box = wait_for(lambda: window(app, R.DIALOG, "Tarvenix modelarski"), "the about box")
    names = {(c.get_role(), c.get_name()) for c in controls(box)}
    print("About box", names)
    check(find(box, R.IMAGE, "Program icon") is not None, "about box: icon not named")
    link = find(box, R.LINK, "Maker's web site")
    check(link is not None, "about box: link not named")
    if link is not None:
        check("press" in action_names(link), f"about box: the link cannot be pressed: {action_names(link)}")
    press(find(box, R.PUSH_BUTTON, "OK"))


def main():
    global PROGRAM
    program = PROGRAM = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(application, "the Tarvenix application")
        wait_for(lambda: main_window(app), "the main window")
        seen = []
        for language, expected in LANGUAGES:
            if language != "English":
                press(find(main_window(app), R.MENU_ITEM, language))
            seen.append(check_language(app, language, expected))
        for a in range(len(seen)):
            for b in range(a + 1, len(seen)):
                shared = seen[a] & seen[b]
                check(not shared, f"names that did not change with the language: {shared}")
        press(find(main_window(app), R.MENU_ITEM, "English"))
        check_about_box(app)
    finally:
        program.terminate()
        program.wait(timeout=10)
    print("AT-SPI names:", "FAILED" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
