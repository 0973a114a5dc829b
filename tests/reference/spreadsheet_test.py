#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens tarvenix-calc's CSV in LibreOffice Calc (headless, converted to
xlsx) and checks that the sheet holds the rows as written: one row per line,
the same fields, the results as numbers, the ratio, the labels and the inputs
as text.

Then a 23-line labelled cutting list with labels beyond ASCII (Ø, Ł, ż, ä,
″, ½) in both CSV kinds with a byte order mark (--format csv and
--format csv-decimal-comma, the rows the window saves), each opened under an
English and a German locale: with the import language of its kind, and with
the locale's own language for the kind written for it. Every result cell
must be a number equal to the result, every label intact. Skipped (exit 77)
where LibreOffice is not installed (scripts/packages.sh installs it).

Last, labels a spreadsheet would run as formulas (=1+2, =HYPERLINK(...),
+1+2, @SUM(1), -2+3), from a list pasted from someone else's file: in both
kinds, each must open as text showing the label (after an apostrophe), never
as a number or a live link, and the results as numbers.

Usage: spreadsheet_test.py PATH-TO-TARVENIX-CALC
"""

import csv
import html
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

LIST = ("Hull length: 120 m\nMast: 5' 6\"\nRailing post: 3 1/2\"\nStanchion: 3/64\"\nRail, \"port\": 1/16 in\n"
        "Beam\t16,5 m\n-3 ft\n")


def sheet_rows(xlsx):
    """Each row of the first sheet as {column letter: (is number, text)}."""
    with zipfile.ZipFile(xlsx) as book:
        strings = [html.unescape(re.sub(r"<[^>]+>", "", s))
                   for s in re.findall(r"<si>(.*?)</si>", book.read("xl/sharedStrings.xml").decode(), re.S)]
        sheet = book.read("xl/worksheets/sheet1.xml").decode()
    rows = []
    for row in re.findall(r"<row[^>]*>(.*?)</row>", sheet, re.S):
        cells = {}
        for column, attributes, inner in re.findall(r'<c r="([A-Z]+)\d+"([^>]*?)(?:/>|>(.*?)</c>)', row, re.S):
            value = re.search(r"<v>(.*?)</v>", inner or "")
            if value is None:
                continue
            shared = 't="s"' in attributes
            cells[column] = (not shared, strings[int(value.group(1))] if shared else value.group(1))
        rows.append(cells)
    return rows


CUTTING_LIST = [
    "Rumpfl\u00e4nge: 120 m", "Breite: 16.5 m", "\u00d8 Mast: 5' 6\"", "Mast \u00d8 2: 45\u2032 6\u2033",
    "\u0141\u00f3d\u017a pok\u0142adowa: 10\u2019 6\u201d", "Reling, \"Backbord\": 3\u00bd\"", "St\u00fctze (\u00d712): 3/64\"",
    "Kiel: 98.75 m", "Deckshaus: 6'-6\"", "Ankerkette: 1/16 in", "Bullauge \u00d8: 0.45 m", "Schornstein: 12 ft",
    "Rettungsboot: 7.5 m", "Kran: 8' 3-1/4\"", "\u017buraw: 4 yd", "Flagge: 1.2 m", "Ruder: 2.75 m",
    "Propeller 120\u00b0: 5.6 m", "Br\u00fccke: 14 ft 2 in", "Poller: 350 mm", "Luke \u00e9: 1.25 m",
    "Gangway; port: 22 ft", "St\u00e4nder: 0.5 in",
]
# (tool options, separator, import language) of each kind.
KINDS = {"csv": (["--format", "csv"], ",", "1033"),
         "csv-decimal-comma": (["--format", "csv-decimal-comma"], ";", "1031")}
LOCALES = {"en_US.UTF-8": "csv", "de_DE.UTF-8": "csv-decimal-comma"}


def open_in_calc(office, work, source, separator, language, locale):
    """The sheet's rows of `source` opened as UTF-8 (its byte order mark says
    so) with `separator`, read in `language` ("" for the locale's own)."""
    environment = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="")
    outdir = Path(work) / ("out-" + locale + language + source.stem)
    subprocess.run([office, "-env:UserInstallation=file://" + work + "/profile", "--headless",
                    "--infilter=CSV:%d,34,76,1,,%s" % (ord(separator), language), "--convert-to", "xlsx",
                    "--outdir", str(outdir), str(source)], capture_output=True, check=True, timeout=300,
                   env=environment)
    return sheet_rows(outdir / (source.stem + ".xlsx"))


def check_cutting_list(tool, office, work):
    problems = []
    for scale, unit, fraction in (("1:350", "mm", []), ("1:72", "in", ["--fraction", "64"])):
        for kind, (options, separator, kind_language) in KINDS.items():
            done = subprocess.run([tool, "--read-units", "-s", scale, "-t", unit, "--bom"] + fraction + options,
                                  input="\n".join(CUTTING_LIST).encode(), capture_output=True, check=True)
            if not done.stdout.startswith(b"\xef\xbb\xbf"):
                problems.append("%s: no byte order mark" % kind)
            text = done.stdout.decode("utf-8-sig")
            written = list(csv.reader(io.StringIO(text, newline=""), delimiter=separator))
            if len(written) != len(CUTTING_LIST) + 1:
                problems.append("%s: %d rows written for %d lines" % (kind, len(written) - 1, len(CUTTING_LIST)))
            source = Path(work) / ("list-%s-%s.csv" % (kind, unit))
            source.write_bytes(done.stdout)
            for locale, own_kind in LOCALES.items():
                languages = [kind_language] + ([""] if own_kind == kind else [])
                for language in languages:
                    rows = open_in_calc(office, work, source, separator, language, locale)
                    where = "%s %s in %s, language %s" % (kind, unit, locale, language or "of the locale")
                    if len(rows) != len(written):
                        problems.append("%s: %d rows in the sheet, %d written" % (where, len(rows), len(written)))
                    for row, fields in zip(rows[1:], written[1:]):
                        label_is_number, label = row.get("B", (False, ""))
                        if label_is_number or label != fields[1]:
                            problems.append("%s: label %r read as %r" % (where, fields[1], label))
                        is_number, value = row.get("E", (False, ""))
                        result = float(fields[4].replace(",", "."))
                        if not is_number or abs(float(value) - result) > 1e-9 * max(1.0, abs(result)):
                            problems.append("%s: result %r read as %r" % (where, fields[4], value))
    return problems


FORMULA_LABELS = ["=1+2", '=HYPERLINK("http://example.invalid";"click")', "+1+2", "@SUM(1)", "-2+3",
                  "=cmd|' /C calc'!A0"]


def check_formula_labels(tool, office, work):
    problems = []
    lines = "".join("%s: %d mm\n" % (label, i + 1) for i, label in enumerate(FORMULA_LABELS))
    for kind, (options, separator, kind_language) in KINDS.items():
        done = subprocess.run([tool, "--read-units", "--bom"] + options, input=lines.encode(), capture_output=True,
                              check=True)
        source = Path(work) / ("formulas-%s.csv" % kind)
        source.write_bytes(done.stdout)
        rows = open_in_calc(office, work, source, separator, kind_language, "en_US.UTF-8")
        if len(rows) != len(FORMULA_LABELS) + 1:
            problems.append("%s: %d rows in the sheet for %d labels" % (kind, len(rows) - 1, len(FORMULA_LABELS)))
        for i, (row, label) in enumerate(zip(rows[1:], FORMULA_LABELS)):
            is_number, text = row.get("B", (False, ""))
            if is_number or text not in (label, "'" + label):
                problems.append("%s: label %r opened as %r%s" % (kind, label, text, " (a number)" if is_number else ""))
            is_number, value = row.get("E", (False, ""))
            if not is_number or float(value) != i + 1:
                problems.append("%s: the result of %r opened as %r" % (kind, label, value))
    return problems


def main():
    office = shutil.which("soffice")
    if office is None:
        print("LibreOffice is not installed: skipped")
        return 77
    with tempfile.TemporaryDirectory() as work:
        listed = check_cutting_list(sys.argv[1], office, work)
        formulas = check_formula_labels(sys.argv[1], office, work)
    for problem in listed + formulas:
        print(problem)
    print("23-line cutting list in both CSV kinds under two locales, %d problems" % len(listed))
    print("%d labels that look like formulas in both CSV kinds, %d problems" % (len(FORMULA_LABELS), len(formulas)))
    listed += formulas
    done = subprocess.run([sys.argv[1], "--read-units", "--decimal-comma", "-s", "1:12", "-t", "in", "--fraction", "64",
                           "--format", "csv"], input=LIST.encode(), capture_output=True, check=True)
    written = list(csv.reader(io.StringIO(done.stdout.decode(), newline="")))
    with tempfile.TemporaryDirectory() as work:
        source = Path(work) / "list.csv"
        source.write_bytes(done.stdout)
        subprocess.run([office, "-env:UserInstallation=file://" + work + "/profile", "--headless",
                        "--infilter=CSV:44,34,76,1", "--convert-to", "xlsx", "--outdir", work, str(source)],
                       capture_output=True, check=True, timeout=300)
        rows = sheet_rows(Path(work) / "list.xlsx")
    problems = []
    if len(rows) != len(written):
        problems.append("%d rows in the sheet, %d written" % (len(rows), len(written)))
    for row, fields in zip(rows, written):
        for column, field in zip("ABCDEFG", fields):
            is_number, text = row.get(column, (False, ""))
            if column == "E" and fields is not written[0]:
                if not is_number or abs(float(text) - float(field)) > 0.0005:
                    problems.append("result %r read as %r" % (field, text))
            elif is_number or text != field:
                problems.append("%s: %r read as %r" % (column, field, text))
    for problem in problems:
        print(problem)
    print("%d rows opened in LibreOffice Calc, %d problems" % (len(rows), len(problems)))
    return 1 if problems or listed else 0


if __name__ == "__main__":
    sys.exit(main())
