#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks tarvenix-calc --read-units against exact rational arithmetic.

Random lists of lengths in every notation the tool reads (units, feet and
inches, fractions, labels, the decimal comma) are converted by the tool as CSV
and as text. Every result must be
- bit for bit the model's: the value brought to its unit in the documented
  order (feet x 12, + inches, + numerator / denominator, each step rounded to
  extended precision), then converted and formatted as a plain value;
- the exact rational result rounded to three decimals, unless the exact value
  lies within 1e-12 of a rounding midpoint;
- with --fraction D, the exact result rounded to the nearest 1/D inch (a half
  away from zero), unless it lies within 1e-9 of a midpoint; and the model's
  decimal number that the three decimals are written from, rounded the same
  way, always.
The CSV output must parse with the same number of fields in every row.
Lines are also written as plans and PDFs write them: prime marks and
typographic quotes for feet and inches, a dash between feet and inches,
vulgar fractions (3½") and non-breaking spaces wherever a blank may be.

Then every exact half of 1/D inch (D = 2 ... 256) must round away from zero,
from inches, feet, yards and millimetres into inches, feet and yards, at 1:1
and at named scales.

Usage: reading_test.py PATH-TO-TARVENIX-CALC [RUNS] [SEED]
"""

import csv
import re
import io
import random
import subprocess
import sys
from fractions import Fraction

import calculator_model as model
from extended_model import X, add_positive, div, exact, mul

UNITS = model.ABBREVIATIONS
# Learned from the tool's own unit catalogue by learn_units: the units by
# abbreviation, the exact millimetres in one of each, the inches in one of each
# imperial unit, and the names a line may give each unit.
INCH = FOOT = YARD = MM = M = None
MILLIMETRES = []
INCHES_PER = {}
NAMES = {}
# The marks the notation reads as units beside their names: inch and foot
# marks, primes and typographic quotes.
UNIT_MARKS = {"in": ['"', "\u2033", "\u201d"], "ft": ["'", "\u2032", "\u2019"]}
MARKS = "'\"\u2032\u2033\u2019\u201d"
# Blanks and the non-breaking spaces that may stand for them.
NO_BREAK = "\u00a0\u202f"
BLANKS = " " + NO_BREAK
VULGAR = {(1, 2): "\u00bd", (1, 4): "\u00bc", (3, 4): "\u00be", (1, 8): "\u215b", (3, 8): "\u215c",
          (5, 8): "\u215d", (7, 8): "\u215e", (1, 3): "\u2153", (2, 3): "\u2154"}


def learn_units(tool):
    global INCH, FOOT, YARD, MM, M
    model.load_units(tool)
    INCH, FOOT, YARD, MM, M = (model.unit(abbreviation) for abbreviation in ("in", "ft", "yd", "mm", "m"))
    MILLIMETRES[:] = [multiplier * (Fraction(254, 10) if through_inches else 1)
                      for multiplier, through_inches in model.TO_MILLIMETRES]
    INCHES_PER.clear()
    INCHES_PER.update({unit: multiplier for unit, (multiplier, through_inches) in enumerate(model.TO_MILLIMETRES)
                       if through_inches})
    NAMES.clear()
    for unit, abbreviation in enumerate(UNITS):
        names = [abbreviation, abbreviation.upper()] + model.NAMES[unit] + [name.title() for name in model.NAMES[unit]]
        NAMES[unit] = names + UNIT_MARKS.get(abbreviation, [])


LABELS = ["Hull length", "Beam", "Mast 2", "Rail, \"port\"", "Note: deck", "", "Stanchion (x12)", "  indented",
          "Part\t", "A\tB", "\tlabel"]


def digits(rng, low, high):
    return str(rng.randint(low, high))


def decimal(rng):
    """(text, exact value) of a decimal number."""
    whole = rng.randint(0, 999)
    if rng.random() < 0.5:
        return str(whole), Fraction(whole)
    places = rng.randint(1, 4)
    part = rng.randint(0, 10 ** places - 1)
    text = "%d.%0*d" % (whole, places, part)
    return text, Fraction(text)


def fraction(rng):
    denominator = rng.choice([2, 4, 8, 16, 32, 64, 128, 3, 10, 12])
    return rng.randint(1, 2 * denominator), denominator


def unit_name(rng, unit):
    name = rng.choice(NAMES[unit])
    blank = "" if name in MARKS else rng.choice(["", " ", " ", "\u00a0"])
    return blank + name


def fraction_written(rng, part, after_whole):
    """A fraction as "N/D" or its vulgar fraction, with what joins it to whole
    inches before it."""
    if part in VULGAR and rng.random() < 0.4:
        return (rng.choice(["", " ", "\u00a0"]) if after_whole else "") + VULGAR[part]
    return (rng.choice(["-", " ", "\u00a0"]) if after_whole else "") + "%d/%d" % part


class Reading:
    """What the tool should make of a line: the unit, the parts of the value
    (feet, inches or the number, fraction) and whether the line names its unit."""

    def __init__(self, unit, written_unit, negative, feet=None, number=None, fraction_part=None):
        self.unit, self.written_unit, self.negative = unit, written_unit, negative
        self.feet, self.number, self.fraction = feet, number, fraction_part

    def exact(self):
        total = Fraction(0)
        if self.feet is not None:
            total += 12 * Fraction(self.feet)
        if self.number is not None:
            total += Fraction(self.number)
        if self.fraction is not None:
            total += Fraction(*self.fraction)
        return -total if self.negative else total

    def extended(self):
        """The value in the tool's documented order, on the extended model."""
        total = None
        if self.feet is not None:
            total = mul(model.parse_decimal(self.feet), exact(12))
        if self.number is not None:
            whole = model.parse_decimal(self.number)
            total = whole if total is None else add_positive(total, whole)
        if self.fraction is not None:
            part = div(exact(self.fraction[0]), exact(self.fraction[1]))
            total = part if total is None else add_positive(total, part)
        return X(self.negative, total.magnitude)


def value_text(rng, default_unit):
    """(written value, Reading) in one of the notations."""
    sign = rng.choice(["", "", "", "-"])
    negative = sign == "-"
    kind = rng.randrange(5)
    if kind == 0:  # a plain number in the default unit
        text, _ = decimal(rng)
        return sign + text, Reading(default_unit, False, negative, number=text)
    if kind == 1:  # a number and its unit
        unit = rng.randrange(len(UNITS))
        text, _ = decimal(rng)
        return sign + text + unit_name(rng, unit), Reading(unit, True, negative, number=text)
    if kind == 2:  # feet and inches, maybe with a fraction
        feet, _ = decimal(rng)
        inches = digits(rng, 0, 11)
        written = sign + feet + unit_name(rng, FOOT) + rng.choice(["", " ", "  ", "-", " - ", "\u00a0", "\u202f"]) + inches
        part = None
        if rng.random() < 0.5:
            part = fraction(rng)
            written += fraction_written(rng, part, True)
        return written + unit_name(rng, INCH), Reading(INCH, True, negative, feet=feet, number=inches,
                                                       fraction_part=part)
    if kind == 3:  # inches with a fraction
        part = fraction(rng)
        if rng.random() < 0.5:
            return (sign + fraction_written(rng, part, False) + unit_name(rng, INCH),
                    Reading(INCH, True, negative, fraction_part=part))
        whole = digits(rng, 0, 99)
        return (sign + whole + fraction_written(rng, part, True) + unit_name(rng, INCH),
                Reading(INCH, True, negative, number=whole, fraction_part=part))
    unit = rng.choice([INCH, FOOT, YARD, MM, M])  # a whole number with a fraction in its unit
    part = fraction(rng)
    whole = digits(rng, 0, 99)
    return (sign + whole + " " + "%d/%d" % part + unit_name(rng, unit),
            Reading(unit, True, negative, number=whole, fraction_part=part))


UNREADABLE = ["5 ft 6", "abc", "1/0\"", "5'' 6", "Beam:16 m", "12 furlong", "5' 6\" 7", "1/2/3 in", "- 5 m",
              "3 1/2 ft 4 in", "5 m m"]


def make_run(rng):
    default_unit = rng.randrange(len(UNITS))
    comma = rng.random() < 0.3
    lines, readings = [], []
    for _ in range(rng.randint(1, 30)):
        if rng.random() < 0.1:
            lines.append(rng.choice(UNREADABLE))
            readings.append(None)
            continue
        written, reading = value_text(rng, default_unit)
        if comma:
            written = written.replace(".", ",")
        label = rng.choice(LABELS)
        separator = rng.choice([": ", "\t", ":  ", ":\u00a0"])
        trailing = rng.choice(["", "", " ", " \t", "\u00a0"])
        lines.append((label + separator if label or rng.random() < 0.5 else "") + written + trailing)
        readings.append(reading)
    return default_unit, comma, lines, readings


def round_decimals(q):
    """|q| rounded to three decimals, a half away from zero, with its sign."""
    n = abs(q) * 1000
    whole = n.numerator // n.denominator
    if n - whole >= Fraction(1, 2):
        whole += 1
    return ("-" if q < 0 else "") + "%d.%03d" % (whole // 1000, whole % 1000)


def near_midpoint(q, quantum, tolerance):
    n = abs(q) / quantum
    rest = n - n.numerator // n.denominator
    return abs(rest - Fraction(1, 2)) * quantum < tolerance


def fraction_text(q, unit, parts_per_inch):
    """The fraction text of an exact value q in `unit`, rounded to the nearest 1/D inch, a half away from zero."""
    n = abs(q) * INCHES_PER[unit] * parts_per_inch
    count = n.numerator // n.denominator
    if n - count >= Fraction(1, 2):
        count += 1
    return count_text(count, q < 0, unit, parts_per_inch)


def tool_fraction_text(x, unit, parts_per_inch):
    """The tool's fraction text of an extended value x: rounded from the digits its three decimals are written
    from (D * 10^(k - 17)), where digits less than one unit of their last place from a half count as that half, as
    long as that unit is finer than half a part."""
    per_unit = INCHES_PER[unit] * parts_per_inch
    k, d = model.decimal_parts(x)
    if k > 17:
        return None
    divisor = 10 ** (17 - k)
    count, rest = divmod(d * per_unit, divisor)
    if 2 * rest >= divisor or (2 * per_unit < divisor and 2 * rest + 2 * per_unit > divisor):
        count += 1
    return count_text(count, x.negative, unit, parts_per_inch)


def count_text(count, negative, unit, parts_per_inch):
    if count == 0:
        return "0 " + UNITS[unit]
    inches, numerator = divmod(count, parts_per_inch)
    yards = feet = 0
    if INCHES_PER[unit] == INCHES_PER[YARD]:
        yards, inches = divmod(inches, INCHES_PER[YARD])
    if INCHES_PER[unit] >= INCHES_PER[FOOT]:
        feet, inches = divmod(inches, INCHES_PER[FOOT])
    words = ["%d yd" % yards] if yards else []
    words += ["%d ft" % feet] if feet else []
    inch_part = [str(inches)] if inches else []
    if numerator:
        reduced = Fraction(numerator, parts_per_inch)
        inch_part.append("%d/%d" % (reduced.numerator, reduced.denominator))
    if inch_part:
        words.append(" ".join(inch_part) + " in")
    return ("-" if negative else "") + " ".join(words)


def converted(reading, unit_out, numerator, denominator):
    """(extended result, exact result) of a reading."""
    value = reading.extended()
    m = value
    multiplier, through_inches = model.TO_MILLIMETRES[reading.unit]
    if multiplier != 1:
        m = mul(m, exact(multiplier))
    if through_inches:
        m = mul(m, model.MILLIMETRES_PER_INCH)
    r = mul(m, model.from_bits(*model.FACTOR_BITS[unit_out]))
    r = div(mul(r, exact(numerator)), exact(denominator))
    exact_result = reading.exact() * MILLIMETRES[reading.unit] / MILLIMETRES[unit_out] * numerator / denominator
    return r, exact_result


def split_label(echo):
    """(label, value): the label is everything before the last tab or the last
    ":" followed by a blank or a non-breaking space, whichever comes later."""
    tab = echo.rfind("\t")
    colon = max(echo.rfind(":" + blank) for blank in BLANKS)
    if tab < 0 and colon < 0:
        return "", echo
    return (echo[:tab], echo[tab + 1:]) if tab > colon else (echo[:colon], echo[colon + 1:])


def run_tool(tool, args, lines):
    done = subprocess.run([tool] + args, input="".join(line + "\n" for line in lines).encode(), capture_output=True,
                          check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


PLAIN_NUMBER = re.compile(r"[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?")


def as_text(field):
    """A CSV field as the tool writes it: after an apostrophe when a
    spreadsheet would run it as a formula (=, +, -, @, tab, CR) and it is not
    a plain number."""
    if field[:1] in ("=", "+", "-", "@", "\t", "\r") and not PLAIN_NUMBER.fullmatch(field):
        return "'" + field
    return field


def check_run(tool, rng, problems):
    default_unit, comma, lines, readings = make_run(rng)
    unit_out = rng.randrange(len(UNITS))
    numerator, denominator = rng.randint(1, 100), rng.choice([1, 7, 50, 72, 87, 700, 1000])
    if rng.random() < 0.3:
        # Results of 10^12 and more show 18 significant digits: the extended
        # arithmetic's order shows in the last ones.
        numerator, denominator = rng.choice([2147483647, 1999999973]), 1
    parts = rng.choice([2, 4, 8, 16, 32, 64, 128, 256])
    common = ["--read-units", "-f", UNITS[default_unit], "-t", UNITS[unit_out], "-s",
              "%d:%d" % (numerator, denominator), "--fraction", str(parts)] + (["--decimal-comma"] if comma else [])
    status, out, err = run_tool(tool, common + ["--format", "csv"], lines)
    rows = list(csv.reader(io.StringIO(out, newline="")))
    if status != 0 or err or not rows or any(len(row) != len(rows[0]) for row in rows):
        problems.append("csv run: status %d, %r, rows of %s fields" % (status, err, sorted({len(r) for r in rows})))
        return 0
    status, text, err = run_tool(tool, common + ["--no-header"], lines)
    text_lines = text.split("\n")[:-1]
    readable = [(line, reading) for line, reading in zip(lines, readings) if reading is not None]
    if len(rows) - 1 != len(readable) or len(text_lines) != len(readable):
        problems.append("%d csv rows and %d text lines for %d readable lines: %r" % (
            len(rows) - 1, len(text_lines), len(readable), lines))
        return 0
    checked = 0
    for (line, reading), row, text_line in zip(readable, rows[1:], text_lines):
        result, exact_result = converted(reading, unit_out, numerator, denominator)
        shown = model.format_fixed3(result)
        expected_fraction = tool_fraction_text(result, unit_out, parts) if unit_out in INCHES_PER else ""
        echo = line.rstrip(" \t" + NO_BREAK)
        label, written = split_label(echo)
        expected_row = ["%d / %d" % (numerator, denominator), as_text(label), as_text(written.lstrip(BLANKS)),
                        UNITS[reading.unit], shown, UNITS[unit_out], expected_fraction]
        result_text = expected_fraction or shown + " " + UNITS[unit_out]
        expected_line = echo + ("" if reading.written_unit else " " + UNITS[reading.unit]) + " = " + result_text
        if row != expected_row or text_line != expected_line:
            problems.append("line %r:\n  csv  %r\n  want %r\n  text %r\n  want %r" % (
                line, row, expected_row, text_line, expected_line))
        if not near_midpoint(exact_result, Fraction(1, 1000), Fraction(1, 10 ** 12)) and abs(exact_result) < 10 ** 6:
            if round_decimals(exact_result) != (shown.lstrip("-") if exact_result == 0 else shown):
                problems.append("line %r: %s, exact %s" % (line, shown, float(exact_result)))
        if expected_fraction and not near_midpoint(exact_result * INCHES_PER[unit_out], Fraction(1, parts),
                                                   Fraction(1, 10 ** 9)):
            if fraction_text(exact_result, unit_out, parts) != expected_fraction:
                problems.append("line %r: %s, exact %s" % (line, expected_fraction, float(exact_result)))
        checked += 1
    return checked


HALF_SCALES = [("1:1", Fraction(1)), ("h0", Fraction(1, 87)), ("o-britain", Fraction(70, 3048))]


def exact_decimal(q):
    """The decimal text of q, whose denominator has no prime factor but 2 and 5."""
    places = 0
    while (q * 10 ** places).denominator != 1:
        places += 1
    whole = abs(q) * 10 ** places
    text = str(whole.numerator).rjust(places + 1, "0")
    if places:
        text = text[:-places] + "." + text[-places:]
    return ("-" if q < 0 else "") + text


def odd_part_apart_from_five(n):
    while n % 2 == 0:
        n //= 2
    while n % 5 == 0:
        n //= 5
    return n


def check_halves(tool, rng, problems):
    """Runs the tool on exact halves of 1/D inch and compares the fractions with the exact ones."""
    checked = 0
    for scale_name, ratio in HALF_SCALES:
        for unit_in in (INCH, FOOT, YARD, 0):
            for unit_out in (INCH, FOOT, YARD):
                # Input per result: written as a decimal, so only halves whose input terminates.
                per_result = MILLIMETRES[unit_out] / MILLIMETRES[unit_in] / ratio
                for parts in (2, 4, 8, 16, 32, 64, 128, 256):
                    quantum = Fraction(1, parts * INCHES_PER[unit_out])  # 1/D inch in the result unit
                    step = odd_part_apart_from_five((per_result * quantum).denominator)
                    odd = [2 * i + 1 for i in range(100)] + [2 * rng.randrange(10 ** 6) + 1 for _ in range(100)]
                    halves = [(-1 if i % 2 else 1) * n * step * quantum / 2 for i, n in enumerate(odd)]
                    lines = [exact_decimal(q * per_result) + " " + UNITS[unit_in] for q in halves]
                    args = ["--read-units", "-t", UNITS[unit_out], "-s", scale_name, "--fraction", str(parts),
                            "--format", "csv", "--no-header"]
                    status, out, err = run_tool(tool, args, lines)
                    rows = list(csv.reader(io.StringIO(out, newline="")))
                    if status != 0 or err or len(rows) != len(lines):
                        problems.append("halves %s: status %d, %r, %d rows" % (args, status, err, len(rows)))
                        continue
                    for line, q, row in zip(lines, halves, rows):
                        want = fraction_text(q, unit_out, parts)
                        if row[-1] != want:
                            problems.append("half %r %s: %r, exact %r" % (line, args, row[-1], want))
                        checked += 1
    return checked


def main():
    tool = sys.argv[1]
    learn_units(tool)
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 20261216)
    problems = []
    checked = sum(check_run(tool, rng, problems) for _ in range(runs))
    halves = check_halves(tool, rng, problems)
    for problem in problems[:10]:
        print(problem)
    print("%d runs, %d readings compared with the exact model and exact rationals, %d exact halves, %d problems" % (
        runs, checked, halves, len(problems)))
    return 1 if problems or checked == 0 or halves == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
