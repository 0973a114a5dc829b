#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens tarvenix-calc's CSV in LibreOffice Calc (headless, converted to
xlsx) and checks that the sheet holds the rows as written: one row per line,
the same fields, the results as numbers, the ratio, the labels and the inputs
as text. Skipped (exit 77) where LibreOffice is not installed: CI does not
install it.

Usage: spreadsheet_test.py PATH-TO-TARVENIX-CALC
"""

import csv
import html
import io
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


def main():
    office = shutil.which("soffice")
    if office is None:
        print("LibreOffice is not installed: skipped")
        return 77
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
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
