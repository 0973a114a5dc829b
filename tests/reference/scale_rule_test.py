#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks tarvenix-calc --scale-rule's SVG against exact rational arithmetic.

For every named scale, 1:56, 1:20.3 and 100 / 700, in every mark unit, the
rule of 300 mm is read back with Python's XML parser:
- the drawing is true size: width and height in mm, the viewBox the same
  numbers, so one user unit is one millimetre;
- every mark is a vertical line, and its distance from the zero mark is the
  exact full-size length it stands for × N / D within 0.0005 mm (rounded
  once, to the micrometre, a half to even);
- the marks are the ones a rule needs: a major mark at every full-size unit
  (or every 5, 10 ... units where units lie closer than 0.3 mm), minor marks
  at the finest subdivision 0.3 mm apart, none beyond the rule's end;
- labels stand on major marks and do not overlap;
- the check bar is 100.000 mm (and a 4-inch one 101.600 mm for imperial marks);
- a rule broken into rows puts every mark where the one-row rule has it.

Usage: scale_rule_test.py PATH-TO-TARVENIX-CALC
"""

import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

SVG = "{http://www.w3.org/2000/svg}"
# A full-size unit in mm and its subdivisions, the finest first.
MARKS = {
    "ft": (Fraction(3048, 10), [12, 6, 4, 2]),
    "in": (Fraction(254, 10), [8, 4, 2]),
    "yd": (Fraction(9144, 10), [36, 12, 6, 3]),
    "m": (Fraction(1000), [10, 5, 2]),
    "cm": (Fraction(10), [10, 5, 2]),
}
IMPERIAL = {"ft", "in", "yd"}
CLOSEST = Fraction(3, 10)
MAJOR_STEPS = [1, 5, 10, 50, 100, 500, 1000]
LENGTH = Fraction(300)
TOLERANCE = Fraction(5, 10000)


def named_scales(tool):
    out = subprocess.run([tool, "--list-scales"], capture_output=True, check=True).stdout.decode()
    scales = []
    for line in out.splitlines()[1:]:
        m = re.fullmatch(r".*?\s{2,}(?:railway|kits and figures)\s+\S+\s+(\d+) / (\d+)\s+(\S+)", line)
        scales.append((m.group(3), Fraction(int(m.group(1)), int(m.group(2)))))
    return scales


def expected_marks(unit_mm, subdivisions, ratio, length):
    """(position in mm, kind) of every mark, exactly."""
    on_paper = unit_mm * ratio
    every = next(e for e in MAJOR_STEPS if on_paper * e >= CLOSEST)
    parts = 1
    if every == 1:
        parts = next((p for p in subdivisions if on_paper / p >= CLOSEST), 1)
    step = on_paper * every / parts
    marks, index = [], 0
    while index * step <= length:
        part = index % parts
        kind = "major" if part == 0 else ("half" if parts % 2 == 0 and part == parts // 2 else "minor")
        marks.append((index * step, kind))
        index += 1
    return marks


def rounded(q):
    """q to the micrometre, a half to even, as the text the SVG writes."""
    micrometres = q * 1000
    whole = micrometres.numerator // micrometres.denominator
    rest = micrometres - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return Fraction(whole, 1000)


def read_svg(tool, args, problems, what):
    done = subprocess.run([tool, "--scale-rule"] + args, capture_output=True, check=False)
    if done.returncode != 0:
        problems.append("%s: status %d, %s" % (what, done.returncode, done.stderr.decode()))
        return None
    root = ET.fromstring(done.stdout)
    width, height = root.get("width"), root.get("height")
    box = root.get("viewBox").split()
    if not width.endswith("mm") or not height.endswith("mm") or box != ["0", "0", width[:-2], height[:-2]]:
        problems.append("%s: not true size: width %s height %s viewBox %s" % (what, width, height, box))
    return root


def lines(root, kinds):
    found = []
    for line in root.iter(SVG + "line"):
        if line.get("class") in kinds:
            found.append(tuple(Fraction(line.get(k)) for k in ("x1", "y1", "x2", "y2")) + (line.get("class"),))
    return found


def check_rule(tool, label, ratio, mark, problems):
    what = "%s %s" % (label, mark)
    root = read_svg(tool, ["-s", label, "--marks", mark, "--length", "300 mm"], problems, what)
    if root is None:
        return 0, Fraction(0)
    unit_mm, subdivisions = MARKS[mark]
    expected = expected_marks(unit_mm, subdivisions, ratio, LENGTH)
    marks = lines(root, {"major", "half", "minor"})
    if any(x1 != x2 or y2 <= y1 for x1, y1, x2, y2, _ in marks):
        problems.append("%s: a mark that is not a vertical line" % what)
    zero = marks[0][0] if marks else Fraction(0)
    shown = [(x1 - zero, kind) for x1, _, _, _, kind in marks]
    if len(shown) != len(expected):
        problems.append("%s: %d marks, exactly %d" % (what, len(shown), len(expected)))
        return 0, Fraction(0)
    largest = Fraction(0)
    for (at, kind), (exact, exact_kind) in zip(shown, expected):
        largest = max(largest, abs(at - exact))
        if abs(at - exact) > TOLERANCE or at != rounded(exact) - rounded(Fraction(0)) or kind != exact_kind:
            problems.append("%s: a %s mark at %s mm, exactly %s (%s)" % (what, kind, at, float(exact), exact_kind))
            break
    majors = {x1 for x1, _, _, _, kind in marks if kind == "major"}
    labels = sorted((Fraction(t.get("x")), t.text) for t in root.iter(SVG + "text") if t.get("class") == "label")
    if not labels or any(x not in majors for x, _ in labels):
        problems.append("%s: labels %r not all on major marks" % (what, labels[:5]))
    size = Fraction(next(t.get("font-size") for t in root.iter(SVG + "text") if t.get("class") == "label"))
    for (x1, t1), (x2, t2) in zip(labels, labels[1:]):
        # Half of each label's width at 0.6 em a character, and a gap.
        if x2 - x1 < (len(t1) + len(t2)) * size * Fraction(3, 10) + Fraction(1, 2):
            problems.append("%s: labels %s and %s overlap" % (what, t1, t2))
            break
    bars = sorted(x2 - x1 for x1, _, x2, _, _ in lines(root, {"check-bar"}))
    wanted = [Fraction(100)] + ([Fraction(1016, 10)] if mark in IMPERIAL else [])
    if bars != wanted:
        problems.append("%s: check bars %s mm, wanted %s" % (what, [str(b) for b in bars], [str(b) for b in wanted]))
    title = next((t.text for t in root.iter(SVG + "text") if t.get("class") == "title"), "")
    if not title.endswith("(%s)" % mark):
        problems.append("%s: title %r" % (what, title))
    return len(shown), largest


def check_h0_feet(tool, problems):
    """The acceptance rule: H0 in feet over 200 mm, a foot every 304.8 / 87 mm."""
    root = read_svg(tool, ["-s", "h0", "--marks", "ft", "--length", "200 mm"], problems, "h0 ft 200 mm")
    if root is None:
        return
    majors = [x1 for x1, _, _, _, _ in lines(root, {"major"})]
    if len(majors) != 58:
        problems.append("h0 ft 200 mm: %d foot marks, not 58" % len(majors))
    for k, x in enumerate(majors):
        if abs(x - majors[0] - k * Fraction(3048, 870)) > Fraction(1, 1000):
            problems.append("h0 ft 200 mm: foot %d at %s" % (k, x - majors[0]))
            break


def check_rows(tool, problems):
    """A rule of 300 mm in rows of 70 mm: every mark where the one-row rule has it."""
    one = read_svg(tool, ["-s", "1:56", "--marks", "ft", "--length", "300 mm"], problems, "one row")
    rows = read_svg(tool, ["-s", "1:56", "--marks", "ft", "--length", "300 mm", "--row-length", "70 mm"], problems,
                    "rows")
    if one is None or rows is None:
        return
    edges = sorted(lines(rows, {"edge"}), key=lambda e: e[1])
    if len(edges) != 5:
        problems.append("rows: %d rows of 70 mm for 300 mm, not 5" % len(edges))
        return
    zero = edges[0][0]
    places = set()
    for row, (x1, y, x2, _, _) in enumerate(edges):
        for mx, my, _, _, _ in lines(rows, {"major", "half", "minor"}):
            if my == y:
                if mx > x2 + Fraction(1, 1000):
                    problems.append("rows: a mark at %s beyond its row's end %s" % (mx, x2))
                places.add(mx - zero + 70 * row)
    wanted = {x1 - zero for x1, _, _, _, _ in lines(one, {"major", "half", "minor"})}
    if places != wanted:
        problems.append("rows: %d places, one row %d; differing %s" % (
            len(places), len(wanted), sorted(places ^ wanted)[:4]))


def listed_marks(tool):
    """The mark units as the tool's --help lists them, from its table."""
    out = subprocess.run([tool, "--help"], capture_output=True, check=True).stdout.decode()
    return re.search(r"\[--marks ([^]]+)\]", out).group(1).split("|")


def main():
    tool = sys.argv[1]
    if sorted(listed_marks(tool)) != sorted(MARKS):
        print("the model's mark units %s are not the tool's %s" % (sorted(MARKS), listed_marks(tool)))
        return 1
    scales = named_scales(tool) + [("1:56", Fraction(1, 56)), ("1:20.3", Fraction(10, 203)),
                                   ("100/700", Fraction(100, 700))]
    problems = []
    checked, largest = 0, Fraction(0)
    for label, ratio in scales:
        for mark in MARKS:
            count, error = check_rule(tool, label, ratio, mark, problems)
            checked += count
            largest = max(largest, error)
    check_h0_feet(tool, problems)
    check_rows(tool, problems)
    for problem in problems[:10]:
        print(problem)
    print("%d marks of %d rules compared with exact rationals, largest error %.6f mm, %d problems" % (
        checked, len(scales) * len(MARKS), float(largest), len(problems)))
    return 1 if problems or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
