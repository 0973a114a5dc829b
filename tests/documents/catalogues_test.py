#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the documents list the units and named scales the tool has.

The tool's own listings (tarvenix-calc --list-units and --list-scales) are the
one source of both catalogues; README.md and the man pages repeat them for
readers. Every difference is named with the file and the text to write there.
(The bash completion asks the tool itself and needs no check.)

Usage: catalogues_test.py PATH-TO-TARVENIX-CALC SOURCE-ROOT
"""

import re
import subprocess
import sys
from pathlib import Path


def listing(tool, option):
    return subprocess.run([tool, option], capture_output=True, check=True).stdout.decode().splitlines()


def tool_units(tool):
    """(abbreviation, multiplier, through inches, [names]) per unit."""
    units = []
    for line in listing(tool, "--list-units")[1:]:
        found = re.match(r"^(\S+) +(\d+)( x 25\.4)? +[0-9A-F]{4} [0-9A-F]{16} +(.*)$", line)
        units.append((found.group(1), int(found.group(2)), found.group(3) is not None, found.group(4).split(", ")))
    return units


def tool_scales(tool):
    """(name, family, ratio, "N / D", word) per named scale."""
    lines = listing(tool, "--list-scales")
    starts = [lines[0].index(title) for title in ("Name", "Family", "Ratio", "N / D", "--scale")] + [None]
    return [tuple(line[starts[i]:starts[i + 1]].strip() for i in range(5)) for line in lines[1:]]


def roff_table(text, heading):
    """The rows of the first tbl table after the line `heading`, as lists of cells."""
    lines = text.splitlines()
    start = lines.index(heading)
    begin = lines.index(".TS", start) + 2  # after the format line
    end = lines.index(".TE", begin)
    return [row.split("\t") for row in lines[begin:end]]


def plain(roff):
    return roff.replace("\\-", "-")


def flat(text):
    return " ".join(text.split())


def main():
    tool, root = sys.argv[1], Path(sys.argv[2])
    units, scales = tool_units(tool), tool_scales(tool)
    railway = [scale for scale in scales if scale[1] == "railway"]
    kits = [scale for scale in scales if scale[1] != "railway"]
    problems = []

    def want(path, condition, text):
        if not condition:
            problems.append("%s: write %s" % (path, text))

    # tarvenix-calc(1): the tables of named scales and units, the kit scales
    # and the inches in each imperial unit.
    page_path = "docs/man/tarvenix-calc.1.in"
    page = (root / page_path).read_text()
    rows = roff_table(page, ".SH NAMED SCALES")
    want(page_path, [plain(row[0]) for row in rows[1:]] == [scale[0] for scale in railway],
         "one row per railway scale under NAMED SCALES, in the tool's order: " +
         ", ".join(scale[0] for scale in railway))
    for row in rows[1:]:
        scale = next((scale for scale in railway if scale[0] == plain(row[0])), None)
        if scale is not None:
            want(page_path, row[1:3] == [scale[2], scale[3]] and plain(row[3]).split(" ")[0] == scale[4],
                 "the NAMED SCALES row '%s\\t%s\\t%s\\t%s'" % (scale[0], scale[2], scale[3], scale[4].replace("-", "\\-")))
    kit_text = ", ".join(scale[2] for scale in kits[:-1]) + " and " + kits[-1][2]
    want(page_path, "The kit and figure scales are " + kit_text + ", each 1 / n." in flat(page),
         "'The kit and figure scales are %s, each 1 / n.'" % kit_text)
    rows = roff_table(page, ".SH UNITS")
    for i, (abbreviation, _, _, names) in enumerate(units):
        want(page_path, i < len(rows) and rows[i] == [abbreviation, ", ".join(names)],
             "the UNITS row %d '%s\\t%s'" % (i + 1, abbreviation, ", ".join(names)))
    want(page_path, len(rows) == len(units), "exactly %d rows in the UNITS table" % len(units))
    imperial = [(unit[3][0], unit[1]) for unit in units if unit[2] and unit[1] != 1]
    inches = "One inch is 25.4 mm, " + ", ".join("one %s %d inches" % part for part in imperial[:-1]) + \
        " and one %s %d inches." % imperial[-1]
    want(page_path, inches in flat(page), "'%s'" % inches)

    # tarvenix(1): the units by their names.
    page_path = "docs/man/tarvenix.1.in"
    plurals = [unit[3][1] for unit in units]
    text = ", ".join(plurals[:-1]) + " and " + plurals[-1]
    want(page_path, text in flat((root / page_path).read_text()), "the units as '%s'" % text)

    # README.md: the units in its first lines and under tarvenix-calc, the
    # railway scales' ratios and the kit scales' span under the Scale menu.
    readme = flat((root / "README.md").read_text())
    text = "(" + ", ".join(unit[0] for unit in units) + ")"
    want("README.md", text in readme, "the units as '%s' in the first paragraph" % text)
    text = "UNIT is `" + " ".join(unit[0] for unit in units) + "`"
    want("README.md", text in readme, "'%s'" % text)
    for unit in units:
        for name in unit[3]:
            forms = ["`%s`" % name, "`%s(s)`" % name] + (["`%s(s)`" % name[:-1]] if name.endswith("s") else [])
            want("README.md", any(form in readme for form in forms),
                 "the unit name `%s` in the list after 'UNIT is'" % name)
    menu = readme[readme.index("the railway scales ("):readme.index("and the kit and figure scales")]
    for scale in railway:
        # Its name's first word, then its ratio: "H0 at 3.5 mm to the foot 1:87.086".
        pattern = r"\b%s\b[^,]*?(?<![\d.:])%s(?![\d.]*\d)" % (re.escape(scale[0].split(" ")[0]), re.escape(scale[2]))
        want("README.md", re.search(pattern, menu),
             "'%s %s' among the railway scales of the Scale menu" % (scale[0], scale[2]))
    text = "the kit and figure scales %s to %s" % (kits[0][2], kits[-1][2])
    want("README.md", text in readme, "'%s'" % text)

    for problem in problems:
        print(problem)
    print("%d units and %d named scales checked in README.md and the man pages: %d to change" % (
        len(units), len(scales), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
