# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator's parsing, conversion and formatting on top of the exact
extended-precision model, step by step as the calculator defines them."""

import re
import subprocess
from fractions import Fraction

from extended_model import (INF, X, Fault, add_positive, binary_exponent, div, exact, mul, nearest, scale)

# The unit catalogue as the tool gives it (load_units), in its order: the
# abbreviations, the way to millimetres (multiplier, then through inches), the
# factors from millimetres by their bits (exponent field, significand) and the
# English names. The factors' bits themselves are checked in units_test.
ABBREVIATIONS = []
TO_MILLIMETRES = []
FACTOR_BITS = []
NAMES = []

UNIT_LINE = re.compile(r"^(\S+) +(\d+)( x 25\.4)? +([0-9A-F]{4}) ([0-9A-F]{16}) +(.*)$")


def load_units(tool):
    """Learns the unit catalogue from `tool --list-units`."""
    listed = subprocess.run([tool, "--list-units"], capture_output=True, check=True).stdout.decode()
    rows = [UNIT_LINE.match(line) for line in listed.splitlines()[1:]]
    if not rows or not all(rows):
        raise ValueError("tarvenix-calc --list-units printed lines this model cannot read:\n" + listed)
    ABBREVIATIONS[:] = [row.group(1) for row in rows]
    TO_MILLIMETRES[:] = [(int(row.group(2)), row.group(3) is not None) for row in rows]
    FACTOR_BITS[:] = [(int(row.group(4), 16), int(row.group(5), 16)) for row in rows]
    NAMES[:] = [row.group(6).split(", ") for row in rows]


def unit(abbreviation):
    """A unit's index in the tool's catalogue."""
    return ABBREVIATIONS.index(abbreviation)


def from_bits(exponent_field, significand):
    return X(False, Fraction(significand) * Fraction(2) ** (exponent_field - 16383 - 63))


MILLIMETRES_PER_INCH = nearest(Fraction(254, 10))


def parse_integer(text):
    i = 0
    while i < len(text) and text[i] == " ":
        i += 1
    negative = False
    if i < len(text) and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    rest = text[i:]
    for prefix in ("0x", "0X", "$", "x", "X"):
        if rest.startswith(prefix):
            digits = rest[len(prefix):]
            if not digits or any(c not in "0123456789abcdefABCDEF" for c in digits):
                return None
            value = int(digits, 16)
            if value > 0xFFFFFFFF:
                return None
            if negative:
                value = (-value) & 0xFFFFFFFF
            return value - (1 << 32) if value >= 1 << 31 else value
    if not rest or any(c not in "0123456789" for c in rest):
        return None
    value = -int(rest) if negative else int(rest)
    if not -2147483648 <= value <= 2147483647:
        return None
    return value


def parse_decimal(text):
    """None for a line that is not a number; an X otherwise; Fault on overflow."""
    i = 0
    while i < len(text) and text[i] == " ":
        i += 1
    negative = False
    if i < len(text) and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    if i == len(text):
        return None
    digits = ""
    while i < len(text) and text[i].isascii() and text[i].isdigit():
        digits += text[i]
        i += 1
    fraction = ""
    if i < len(text) and text[i] == ".":
        i += 1
        while i < len(text) and text[i].isascii() and text[i].isdigit():
            fraction += text[i]
            i += 1
    exponent = 0
    if i < len(text) and text[i] in "eE":
        i += 1
        sign = 1
        if i < len(text) and text[i] in "+-":
            sign = -1 if text[i] == "-" else 1
            i += 1
        start = i
        while i < len(text) and text[i].isascii() and text[i].isdigit():
            i += 1
        if i == start:
            return None
        exponent = sign * int(text[start:i])
    if i != len(text):
        return None
    value = X(False, Fraction(0))
    ten = exact(10)
    for c in digits + fraction:
        value = add_positive(mul(value, ten), exact(int(c)))
    total = exponent - len(fraction)
    if total >= 5120:
        value = X(False, INF)
    elif total <= -5120:
        value = X(False, Fraction(0))
    elif total > 0:
        value = scale(value, total, mul)
    elif total < 0:
        value = scale(value, -total, div)
    return X(negative, value.magnitude)


def round_to_integer(q):
    whole = q.numerator // q.denominator
    rest = q - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return whole


def decimal_parts(x):
    """(k, D) of a finite x: its magnitude is written from D * 10^(k - 17)."""
    s = X(False, x.magnitude)
    k = 0
    if s.magnitude >= 10:
        while True:
            e = binary_exponent(s.magnitude)
            t = e * 19728 // 65536
            if t == 0:
                break
            s = scale(s, t, div)
            k += t
    return k, round_to_integer(mul(s, exact(10 ** 17)).magnitude)


def format_fixed3(x):
    if x.is_inf():
        return "-Inf" if x.negative else "+Inf"
    k, d = decimal_parts(x)
    carry = 0
    if d >= 10 ** 18:
        carry, d = 1, d - 10 ** 18
    digits = [carry] + [int(c) for c in "%018d" % d]
    n = k + 4 if k <= 35 else 2
    if n < 18 and digits[n + 1] >= 5:
        j = n
        while True:
            if digits[j] == 9:
                digits[j] = 0
                j -= 1
            else:
                digits[j] += 1
                break
    result = digits[1:] + [0] * max(0, n - 18)
    if k <= 35:
        text = "-" if x.negative else ""
        if digits[0] == 1:
            text += "1"
        text += "".join(map(str, result[: k + 1])) + "." + "".join(map(str, result[k + 1: k + 4]))
        return text
    text = "-" if x.negative else " "
    if digits[0] == 1:
        text += "1.%d" % result[0]
        exponent = k + 1
    else:
        text += "%d.%d" % (result[0], result[1])
        exponent = k
    return text + "E+%04d" % exponent


def convert_value(unit_in, unit_out, numerator, denominator, value):
    m = value
    multiplier, through_inches = TO_MILLIMETRES[unit_in] if 0 <= unit_in < len(ABBREVIATIONS) else (1, False)
    if multiplier != 1:
        m = mul(m, exact(multiplier))
    if through_inches:
        m = mul(m, MILLIMETRES_PER_INCH)
    r = mul(m, from_bits(*FACTOR_BITS[unit_out]))
    r = mul(r, exact(numerator))
    r = div(r, exact(denominator))
    return format_fixed3(r) + " " + ABBREVIATIONS[unit_out]


def run(lines, unit_in, unit_out, numerator_text, denominator_text):
    """(output lines, error text or None) of one Calculate run."""
    numerator = parse_integer(numerator_text)
    denominator = parse_integer(denominator_text)
    numerator = 0 if numerator is None else numerator
    denominator = 0 if denominator is None else denominator
    out = ["***** Skala " + numerator_text + " / " + denominator_text + " *****"]
    for line in lines:
        try:
            value = parse_decimal(line)
            if value is None:
                continue
            out.append(line + " " + ABBREVIATIONS[unit_in] + " = "
                       + convert_value(unit_in, unit_out, numerator, denominator, value))
        except Fault as fault:
            return out, str(fault)
    return out, None
