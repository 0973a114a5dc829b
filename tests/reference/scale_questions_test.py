#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks tarvenix-calc's scale questions against exact rational arithmetic.

Random questions of every kind (--find-scale with one to four pairs, --speed,
--time-for, --scale-distance, --froude, --rescale, --scale-area,
--scale-volume and --scale-weight, also with --to and --reverse) and the figures modellers
quote are asked of the tool with --values-only. Every number must be
- bit for bit the exact model's: each step of the documented order rounded
  to extended precision (the square root too), then formatted;
- the exact rational answer rounded to three decimals (a half away from zero),
  unless the exact answer lies within 1e-12 of a rounding midpoint (Froude's
  root is irrational: there the exact answer is bracketed to 1e-30);
and --find-scale's nearest named scale must be the one whose exact ratio lies
nearest, and its N / D the exact ratio of the summed lengths in lowest terms
whenever the documented power of ten makes both whole.

Usage: scale_questions_test.py PATH-TO-TARVENIX-CALC [RUNS] [SEED]
"""

import math
import random
import re
import subprocess
import sys
from fractions import Fraction

import calculator_model as model
from extended_model import X, div, exact, mul, round_magnitude

UNITS = model.ABBREVIATIONS
# Exact millimetres in one of each unit, learned from the tool's catalogue.
MILLIMETRES = []
TIME_UNITS = {"s": 1, "min": 60, "h": 3600}
SPEED_UNITS = {"km/h": (1000000, 3600), "mph": (1609344, 3600), "m/s": (1000, 1), "ft/s": (3048, 10)}
LONG_UNITS = {"km": 1000000, "mi": 1609344}
# Areas in mm², volumes in mm³, weights in g, by the international inch and
# the avoirdupois pound; the power of the scale each goes by.
MEASURES = {
    "--scale-area": (2, {"mm²": Fraction(1), "cm²": Fraction(100), "m²": Fraction(10 ** 6),
                         "in²": Fraction(254, 10) ** 2, "ft²": Fraction(3048, 10) ** 2}),
    "--scale-volume": (3, {"cm³": Fraction(1000), "m³": Fraction(10 ** 9), "l": Fraction(10 ** 6),
                           "in³": Fraction(254, 10) ** 3, "ft³": Fraction(3048, 10) ** 3}),
    "--scale-weight": (3, {"g": Fraction(1), "kg": Fraction(1000), "t": Fraction(10 ** 6),
                           "oz": Fraction(45359237, 10 ** 5) / 16, "lb": Fraction(45359237, 10 ** 5)}),
}
INT32_MAX = 2 ** 31 - 1
MIDPOINT_TOLERANCE = Fraction(1, 10 ** 12)


# ---- the model: the documented order, every step rounded ------------------

def add(a, b):
    """a + b for finite signed values; x - x is +0."""
    q = (-a.magnitude if a.negative else a.magnitude) + (-b.magnitude if b.negative else b.magnitude)
    return X(q < 0, round_magnitude(abs(q)))


def neg(a):
    return X(not a.negative, a.magnitude)


def sqrt(a):
    """The square root of a positive value, correctly rounded (ties to even,
    which happen only for exact midpoints of rational squares)."""
    q = a.magnitude
    if q == 0:
        return a
    e = (q.numerator.bit_length() - q.denominator.bit_length()) // 2 + 1
    while Fraction(2) ** (2 * e) > q:
        e -= 1
    while Fraction(2) ** (2 * (e + 1)) <= q:
        e += 1
    quantum = Fraction(2) ** (e - 63)
    x = q / (quantum * quantum)  # sqrt(x) in [2^63, 2^64)
    whole = math.isqrt(x.numerator // x.denominator)
    half = (Fraction(whole) + Fraction(1, 2)) ** 2
    if x > half or (x == half and whole % 2 == 1):
        whole += 1
    return X(False, whole * quantum)


def millimetres(value, unit):
    multiplier, through_inches = model.TO_MILLIMETRES[unit]
    m = value
    if multiplier != 1:
        m = mul(m, exact(multiplier))
    if through_inches:
        m = mul(m, model.MILLIMETRES_PER_INCH)
    return m


def percent_from(value, reference):
    return mul(div(add(value, neg(reference)), reference), exact(100))


def less(a, b):
    sa = -a.magnitude if a.negative else a.magnitude
    sb = -b.magnitude if b.negative else b.magnitude
    return sa < sb


def whole_in_field(x):
    if not x.magnitude < 2 ** 40:
        return None
    whole = model.round_to_integer(x.magnitude)
    return whole if whole <= INT32_MAX else None


def shifted(x, places):
    power = exact(10 ** abs(places))
    return div(x, power) if places < 0 else mul(x, power)


def exact_ratio(measured, full):
    larger = full if less(measured, full) else measured
    for places in range(18, -19, -1):
        if whole_in_field(shifted(larger, places)) is None:
            continue
        n, d = whole_in_field(shifted(measured, places)), whole_in_field(shifted(full, places))
        if n == 0 or d == 0:
            return None, places
        g = math.gcd(n, d)
        return (n // g, d // g), places
    return None, None


def find_scale_model(pairs, scales):
    """pairs: [(full X, full unit, measured X, measured unit)]."""
    ratios, full_sum, measured_sum = [], None, None
    for full, full_unit, measured, measured_unit in pairs:
        f, m = millimetres(full, full_unit), millimetres(measured, measured_unit)
        ratios.append(div(f, m))
        full_sum = f if full_sum is None else add(full_sum, f)
        measured_sum = m if measured_sum is None else add(measured_sum, m)
    smallest, largest = ratios[0], ratios[0]
    for r in ratios[1:]:
        smallest = r if less(r, smallest) else smallest
        largest = r if less(largest, r) else largest
    ratio = ratios[0] if len(pairs) == 1 else div(full_sum, measured_sum)
    spread = percent_from(largest, smallest)
    best = None
    for word, n, d in scales:
        difference = percent_from(ratio, div(exact(d), exact(n)))
        if best is None or difference.magnitude < best[1].magnitude:
            best = (word, difference)
    fraction, _ = exact_ratio(measured_sum, full_sum)
    return ratio, best, fraction, smallest, largest, spread


def fmt(x):
    return model.format_fixed3(x)


# ---- exact rationals -------------------------------------------------------

def round_decimals(q):
    n = abs(q) * 1000
    whole = n.numerator // n.denominator
    if n - whole >= Fraction(1, 2):
        whole += 1
    return ("-" if q < 0 and whole != 0 else "") + "%d.%03d" % (whole // 1000, whole % 1000)


def near_midpoint(q, tolerance=MIDPOINT_TOLERANCE):
    n = abs(q) * 1000
    rest = n - n.numerator // n.denominator
    return abs(rest - Fraction(1, 2)) / 1000 < tolerance


def agrees(shown, q, problems, what):
    """The shown text is q rounded to three decimals (unless q is too near a midpoint)."""
    if near_midpoint(q) or abs(q) >= 10 ** 6:
        return
    expected = round_decimals(q)
    if shown.lstrip("-") == "0.000" and expected == "0.000":
        return
    if shown != expected:
        problems.append("%s: shown %s, exact %s (%r)" % (what, shown, expected, float(q)))


# ---- random questions ------------------------------------------------------

def decimal_text(rng, low_places=0):
    whole = rng.choice([rng.randint(0, 9), rng.randint(1, 999), rng.randint(1, 99999)])
    places = rng.randint(low_places, 4)
    if places == 0:
        return str(whole)
    return "%d.%0*d" % (whole, places, rng.randint(0, 10 ** places - 1))


def positive_text(rng):
    while True:
        text = decimal_text(rng)
        if Fraction(text) > 0:
            return text


def scale_text(rng, scales):
    kind = rng.random()
    if kind < 0.4:
        word, n, d = rng.choice(scales)
        return word, Fraction(n, d), (n, d)
    if kind < 0.8:
        n, d = rng.choice([1, 1, 1, 2, 10, 100, 3]), rng.choice([1, 7, 35, 48, 50, 72, 87, 700, 1000, 2147483647])
        return "%d%s%d" % (n, rng.choice([":", "/", " : "]), d), Fraction(n, d), (n, d)
    d = "%d.%d" % (rng.randint(1, 300), rng.randint(1, 9))
    fraction = 1 / Fraction(d)
    return "1:" + d, fraction, (fraction.numerator, fraction.denominator)


def model_value(text):
    value = model.parse_decimal(text)
    assert value is not None, text
    return value


def run_tool(tool, args):
    done = subprocess.run([tool] + args + ["--values-only"], capture_output=True, check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def ask(tool, args, problems):
    status, out, err = run_tool(tool, args)
    if status != 0 or not out.endswith("\n") or out.count("\n") != 1:
        problems.append("%r: status %d, out %r, err %r" % (args, status, out, err))
        return None
    return out[:-1].split(" ")


def check_find_scale(tool, rng, scales, problems):
    count = rng.choice([1, 1, 2, 3, 4])
    args, pairs, exact_pairs = [], [], []
    for _ in range(count):
        full_unit, measured_unit = rng.randrange(6), rng.randrange(6)
        full, measured = positive_text(rng), positive_text(rng)
        args += ["%s %s" % (full, UNITS[full_unit]), "%s%s" % (measured, UNITS[measured_unit])]
        pairs.append((model_value(full), full_unit, model_value(measured), measured_unit))
        exact_pairs.append((Fraction(full) * MILLIMETRES[full_unit], Fraction(measured) * MILLIMETRES[measured_unit]))
    answer = ask(tool, ["--find-scale"] + args, problems)
    if answer is None:
        return 0
    ratio, best, fraction, smallest, largest, spread = find_scale_model(pairs, scales)
    expected = [fmt(ratio), best[0], fmt(best[1]), "%d" % fraction[0] if fraction else "-",
                "%d" % fraction[1] if fraction else "-"]
    if count > 1:
        expected += [fmt(smallest), fmt(largest), fmt(spread)]
    if answer != expected:
        problems.append("--find-scale %r: %r, model %r" % (args, answer, expected))
    # Exact rationals.
    full_sum = sum(f for f, _ in exact_pairs)
    measured_sum = sum(m for _, m in exact_pairs)
    exact_ratio_value = full_sum / measured_sum
    agrees(answer[0], exact_ratio_value, problems, "--find-scale %r ratio" % args)
    differences = sorted((abs((exact_ratio_value - Fraction(d, n)) / Fraction(d, n)), i)
                         for i, (_, n, d) in enumerate(scales))
    nearest_ratio = {Fraction(d, n) for _, n, d in scales if abs(
        (exact_ratio_value - Fraction(d, n)) / Fraction(d, n)) == differences[0][0]}
    chosen = [Fraction(d, n) for word, n, d in scales if word == answer[1]]
    if differences[1][0] - differences[0][0] > MIDPOINT_TOLERANCE and (not chosen or chosen[0] not in nearest_ratio):
        problems.append("--find-scale %r: nearest %s, exact nearest %s" % (args, answer[1], nearest_ratio))
    if chosen:
        agrees(answer[2], (exact_ratio_value - chosen[0]) / chosen[0] * 100, problems, "--find-scale %r %%" % args)
    _, places = exact_ratio(model_ratio_sum(pairs, measured=True), model_ratio_sum(pairs, measured=False))
    if places is not None and answer[3] != "-":
        scaled_m, scaled_f = measured_sum * Fraction(10) ** places, full_sum * Fraction(10) ** places
        if scaled_m.denominator == 1 and scaled_f.denominator == 1:
            lowest = measured_sum / full_sum
            if (int(answer[3]), int(answer[4])) != (lowest.numerator, lowest.denominator):
                problems.append("--find-scale %r: exact %s / %s, rational %s" % (args, answer[3], answer[4], lowest))
    if count > 1:
        ratios = [f / m for f, m in exact_pairs]
        agrees(answer[5], min(ratios), problems, "--find-scale %r smallest" % args)
        agrees(answer[6], max(ratios), problems, "--find-scale %r largest" % args)
        agrees(answer[7], (max(ratios) - min(ratios)) / min(ratios) * 100, problems, "--find-scale %r spread" % args)
    return 1


def model_ratio_sum(pairs, measured):
    total = None
    for full, full_unit, m, measured_unit in pairs:
        x = millimetres(m, measured_unit) if measured else millimetres(full, full_unit)
        total = x if total is None else add(total, x)
    return total


def full_millimetres(distance_text, unit, scale):
    n, d = scale
    m = millimetres(model_value(distance_text), unit)
    return div(mul(m, exact(d)), exact(n))


def check_speed(tool, rng, scales, problems):
    scale, scale_exact, (n, d) = scale_text(rng, scales)
    unit, distance = rng.randrange(6), decimal_text(rng)
    time_unit, time = rng.choice(list(TIME_UNITS)), positive_text(rng)
    args = ["--speed", "-s", scale, "%s %s" % (distance, UNITS[unit]), "%s %s" % (time, time_unit)]
    answer = ask(tool, args, problems)
    if answer is None:
        return 0
    seconds = mul(model_value(time), exact(TIME_UNITS[time_unit]))
    v = div(full_millimetres(distance, unit, (n, d)), seconds)
    expected = [fmt(div(mul(v, exact(s)), exact(mm))) for mm, s in (SPEED_UNITS["km/h"], SPEED_UNITS["mph"])]
    if answer != expected:
        problems.append("%r: %r, model %r" % (args, answer, expected))
    exact_v = Fraction(distance) * MILLIMETRES[unit] / scale_exact / (Fraction(time) * TIME_UNITS[time_unit])
    for shown, (mm, s) in zip(answer, (SPEED_UNITS["km/h"], SPEED_UNITS["mph"])):
        agrees(shown, exact_v * s / mm, problems, repr(args))
    return 1


def check_time_for(tool, rng, scales, problems):
    scale, scale_exact, (n, d) = scale_text(rng, scales)
    unit, distance = rng.randrange(6), decimal_text(rng)
    speed_unit, speed = rng.choice(list(SPEED_UNITS)), positive_text(rng)
    args = ["--time-for", "%s %s" % (speed, speed_unit), "-s", scale, "%s %s" % (distance, UNITS[unit])]
    answer = ask(tool, args, problems)
    if answer is None:
        return 0
    mm, s = SPEED_UNITS[speed_unit]
    v = div(mul(model_value(speed), exact(mm)), exact(s))
    expected = [fmt(div(full_millimetres(distance, unit, (n, d)), v))]
    if answer != expected:
        problems.append("%r: %r, model %r" % (args, answer, expected))
    exact_t = Fraction(distance) * MILLIMETRES[unit] / scale_exact / (Fraction(speed) * mm / s)
    agrees(answer[0], exact_t, problems, repr(args))
    return 1


def check_scale_distance(tool, rng, scales, problems):
    scale, scale_exact, (n, d) = scale_text(rng, scales)
    distance = decimal_text(rng)
    if rng.random() < 0.5:
        long_unit = rng.choice(list(LONG_UNITS))
        text, m = "%s %s" % (distance, long_unit), mul(model_value(distance), exact(LONG_UNITS[long_unit]))
        exact_mm = Fraction(distance) * LONG_UNITS[long_unit]
    else:
        unit = rng.randrange(6)
        text, m = "%s %s" % (distance, UNITS[unit]), millimetres(model_value(distance), unit)
        exact_mm = Fraction(distance) * MILLIMETRES[unit]
    args = ["--scale-distance", "-s", scale, text]
    answer = ask(tool, args, problems)
    if answer is None:
        return 0
    expected = []
    for out in (1, 3):  # cm, in
        r = div(mul(mul(m, model.from_bits(*model.FACTOR_BITS[out])), exact(n)), exact(d))
        expected.append(fmt(r))
    if answer != expected:
        problems.append("%r: %r, model %r" % (args, answer, expected))
    agrees(answer[0], exact_mm * scale_exact / 10, problems, repr(args))
    agrees(answer[1], exact_mm * scale_exact / Fraction(254, 10), problems, repr(args))
    return 1


def check_froude(tool, rng, scales, problems):
    scale, scale_exact, (n, d) = scale_text(rng, scales)
    speed_unit, speed = rng.choice(list(SPEED_UNITS)), decimal_text(rng)
    args = ["--froude", "-s", scale, "%s %s" % (speed, speed_unit)]
    answer = ask(tool, args, problems)
    if answer is None:
        return 0
    expected = [fmt(div(model_value(speed), sqrt(div(exact(d), exact(n)))))]
    if answer != expected:
        problems.append("%r: %r, model %r" % (args, answer, expected))
    # speed / sqrt(D/N), bracketed between two rationals 1e-30 apart.
    q = 1 / scale_exact
    root = Fraction(math.isqrt(q.numerator * 10 ** 60 // q.denominator), 10 ** 30)
    low, high = Fraction(speed) / (root + Fraction(1, 10 ** 30)), Fraction(speed) / root
    if round_decimals(low) == round_decimals(high):
        agrees(answer[0], low, problems, repr(args))
    return 1


def check_rescale(tool, rng, scales, problems):
    source, source_exact, _ = scale_text(rng, scales)
    target, target_exact, _ = scale_text(rng, scales)
    answer = ask(tool, ["--rescale", source, target], problems)
    if answer is None:
        return 0
    (n1, d1), (n2, d2) = ratio_of(source, scales), ratio_of(target, scales)
    expected = [fmt(mul(div(exact(n2 * d1), exact(n1 * d2)), exact(100)))]
    if answer != expected:
        problems.append("--rescale %s %s: %r, model %r" % (source, target, answer, expected))
    agrees(answer[0], target_exact / source_exact * 100, problems, "--rescale %s %s" % (source, target))
    return 1


def factor(value):
    """An exact factor as the extended value the tool starts from: numerator
    and denominator whole numbers (each exact in extended precision)."""
    return exact(value.numerator), exact(value.denominator)


def check_measure(tool, rng, scales, problems):
    option = rng.choice(list(MEASURES))
    power, units = MEASURES[option]
    scale, scale_exact, (n, d) = scale_text(rng, scales)
    unit, value = rng.choice(list(units)), decimal_text(rng)
    args = [option, "-s", scale, "%s %s" % (value, unit)]
    output = unit
    if rng.random() < 0.5:
        output = rng.choice(list(units))
        args += ["--to", output]
    reverse = rng.random() < 0.3
    if reverse:
        args.append("--reverse")
    answer = ask(tool, args, problems)
    if answer is None:
        return 0
    # The documented order: into the base unit, the powers, out of it.
    r = model_value(value)
    if output != unit:
        top, bottom = factor(units[unit])
        r = div(mul(r, top), bottom)
    by, per = (d, n) if reverse else (n, d)
    for _ in range(power):
        r = div(mul(r, exact(by)), exact(per))
    if output != unit:
        top, bottom = factor(units[output])
        r = div(mul(r, bottom), top)
    if answer != [fmt(r)]:
        problems.append("%r: %r, model %r" % (args, answer, [fmt(r)]))
    ratio = 1 / scale_exact if reverse else scale_exact
    agrees(answer[0], Fraction(value) * units[unit] * ratio ** power / units[output], problems, repr(args))
    return 1


def ratio_of(text, scales):
    for word, n, d in scales:
        if word == text:
            return n, d
    m = re.fullmatch(r"\s*(\d+(?:\.\d+)?)\s*[:/]\s*(\d+(?:\.\d+)?)\s*", text)
    n, d = m.group(1), m.group(2)
    if "." not in n and "." not in d:
        return int(n), int(d)
    f = Fraction(n) / Fraction(d)
    return f.numerator, f.denominator


def named_scales(tool):
    out = subprocess.run([tool, "--list-scales"], capture_output=True, check=True).stdout.decode()
    scales = []
    for line in out.splitlines()[1:]:
        m = re.fullmatch(r".*?\s{2,}(?:railway|kits and figures)\s+\S+\s+(\d+) / (\d+)\s+(\S+)", line)
        scales.append((m.group(3), int(m.group(1)), int(m.group(2))))
    return scales


# The figures quoted to modellers, as the tool must give them.
FIGURES = [
    (["--find-scale", "6655 mm", "92.5 mm"], "71.946 1:72 -0.075 37 2662"),
    (["--find-scale", "66 ft", "128 mm", "13 ft", "24 mm"], "158.416 n -0.990 190 30099 157.163 165.100 5.051"),
    (["--speed", "-s", "h0", "3 m", "6 s"], "156.600 97.307"),
    (["--time-for", "80 km/h", "-s", "h0", "5 m"], "19.575"),
    (["--scale-distance", "-s", "h0", "1 km"], "1149.425 452.530"),
    (["--scale-distance", "-s", "n", "1 mi"], "1005.840 396.000"),
    (["--froude", "-s", "1:72", "88 ft/s"], "10.371"),
    (["--rescale", "1:72", "1:35"], "205.714"),
    (["--rescale", "1:48", "1:20.3"], "236.453"),
    (["--scale-weight", "-s", "1:6", "850 kg"], "3.935"),
    (["--scale-area", "-s", "1:6", "16.2 m²"], "0.450"),
    (["--scale-weight", "-s", "1:6", "--reverse", "3.935 kg"], "849.960"),
    (["--scale-volume", "-s", "1:10", "1 m³", "--to", "l"], "1.000"),
]


def listed_measure_units(tool):
    """{measure: [units]} as the tool's --help lists them, from its tables."""
    out = subprocess.run([tool, "--help"], capture_output=True, check=True).stdout.decode()
    return {m.group(1): m.group(2).split(", ") for m in re.finditer(r"^ +(area|volume|weight): (.+)$", out, re.M)}


def main():
    tool = sys.argv[1]
    listed = listed_measure_units(tool)
    modelled = {option[len("--scale-"):]: sorted(units) for option, (_, units) in MEASURES.items()}
    if {name: sorted(units) for name, units in listed.items()} != modelled:
        print("the model's units %r are not the tool's %r" % (modelled, listed))
        return 1
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    model.load_units(tool)
    MILLIMETRES[:] = [multiplier * (Fraction(254, 10) if through_inches else 1)
                      for multiplier, through_inches in model.TO_MILLIMETRES]
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 20261217)
    scales = named_scales(tool)
    problems = []
    for args, expected in FIGURES:
        answer = ask(tool, args, problems)
        if answer is not None and " ".join(answer) != expected:
            problems.append("%r: %r, quoted %r" % (args, " ".join(answer), expected))
    checks = [check_find_scale, check_speed, check_time_for, check_scale_distance, check_froude, check_rescale,
              check_measure]
    checked = 0
    for _ in range(runs):
        for check in checks:
            checked += check(tool, rng, scales, problems)
    for problem in problems[:10]:
        print(problem)
    print("%d figures and %d random questions compared with the exact model and exact rationals, %d problems" % (
        len(FIGURES), checked, len(problems)))
    return 1 if problems or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
