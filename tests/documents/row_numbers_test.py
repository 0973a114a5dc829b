#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on a unit, named scale or language found by its row number.

Units are found by abbreviation (UnitOf("ft")), named scales by name
(NamedScaleByName("H0")) and languages by name (kPolish, LanguageOf(...)),
so that a row added anywhere in a catalogue changes nothing else. This check
reads the C++ sources of the layers and the tests, and the Python models, and
names every line that reaches a catalogue row through a written number.

Usage: row_numbers_test.py SOURCE-ROOT
"""

import re
import sys
from pathlib import Path

FOLDERS = ["core", "notation", "cli", "widgets", "lang", "banners", "ui", "app", "tests", "bench", "fuzz", "web"]
LEFT_OUT = ["tests/layers/reaching_up"]  # the layer check's own faulty examples

NUMBER = r"\s*\d+\s*"
CPP_RULES = [
    # A unit or language index variable or constant given a number.
    (r"(?<!for \()\b(UnitIndex|LanguageIndex)\s+\w+\s*(=|\{)" + NUMBER + r"[;},]", "an index written as a number"),
    (r"\benum\b[^{;]*:\s*(UnitIndex|LanguageIndex)\b", "an enumeration standing for catalogue rows"),
    # A catalogue or per-language table read at a written row.
    (r"\b(kUnits|NamedScales|Languages|UnitTable|HelpTable|ImperialTable|AboutTable|BannerLinks|BannerPictures"
     r"|unitNames|ScaleMenuTexts)\s*(\[|\.at\()" + NUMBER + r"[\])]", "a catalogue row read by number"),
    (r"\b(TextsOf|InchesPerUnit|FlagImage)\s*\(" + NUMBER + r"\)", "a catalogue row passed by number"),
    (r"\bCurrentLanguage\s*=" + NUMBER + r";", "a language set by number"),
    (r"\b(applyLanguage|selectLanguage|SetCurrentLanguage|ApplyDesktopLanguage)\s*\(" + NUMBER + r"[,)]",
     "a language chosen by number"),
    (r"std::array<[^;]*\bk(Unit|Language|NamedScale)Count>\s*\w+\s*=\s*\{\s*\d",
     "numbers per row kept apart from the catalogue"),
    # The unit lists' items.
    (r"\"ComboBox[12]\"\)\s*->\s*(setCurrentIndex|itemText)\s*\(" + NUMBER + r"\)", "a unit list item by number"),
    # The units of a conversion or a run.
    (r"\b(ConvertValue|ConvertInScope|Conversion|CalculationRun)\s*[({]\s*(\d+\s*,|[\w:]+\s*,\s*\d+\s*,)",
     "a conversion's unit by number"),
    (r"\bCalculate\s*\((?:[^,()]|\((?:[^()]|\([^()]*\))*\))+,\s*(\d+\s*,|[\w:]+\s*,\s*\d+\s*,)", "a run's unit by number"),
]
PY_RULES = [
    (r"\b(ABBREVIATIONS|UNITS|TO_MILLIMETRES|FACTOR_BITS|NAMES|MILLIMETRES|INCHES_PER)\s*\[" + NUMBER + r"\]",
     "a unit row read by number"),
    (r"^\s*(INCH|FOOT|YARD|MM|CM|M|METRE|MILLIMETRE)\b[\w\s,]*=\s*\d", "a unit named by its row number"),
    (r"^\s*(ABBREVIATIONS|UNITS|NAMED_SCALES)\s*=\s*\[\s*[\"(]", "a catalogue kept apart from the tool's"),
    (r"^\s*(NAMES|MILLIMETRES|INCHES_PER)\s*=\s*[\[{]\s*(\d|Fraction)", "numbers per unit kept apart from the tool's"),
]


# In a file whose tables have a unit or language field, a row giving a text
# and then a number ({"inch", 3}) gives that field by number.
INDEX_FIELD = r"^\s*(std::optional<)?(UnitIndex|LanguageIndex)>?\s+\w+;"
TABLE_ROW = (r"\{\s*\"[^\"]*\",\s*\d+\s*[,}]", "a table row giving a unit or language by number")


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            relative = path.relative_to(root).as_posix()
            if any(relative.startswith(left) for left in LEFT_OUT) or not path.is_file():
                continue
            if path.suffix in (".cpp", ".h"):
                yield relative, path, CPP_RULES
            elif path.suffix == ".py":
                yield relative, path, PY_RULES


def without_comments(line, suffix):
    return line.split("//")[0] if suffix != ".py" else line.split("#")[0]


def main():
    root = Path(sys.argv[1])
    found = 0
    for relative, path, rules in sources(root):
        text = path.read_text(errors="replace")
        if rules is CPP_RULES and re.search(INDEX_FIELD, text, re.MULTILINE):
            rules = rules + [TABLE_ROW]
        for number, line in enumerate(text.splitlines(), 1):
            code = without_comments(line, path.suffix)
            for pattern, what in rules:
                if re.search(pattern, code):
                    print("%s:%d: %s: %s" % (relative, number, what, line.strip()))
                    found += 1
    print("%d catalogue rows reached by number (find units with UnitOf, scales with NamedScaleByName, "
          "languages by name)" % found)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
