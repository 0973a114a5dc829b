#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares tarvenix-calc with the exact model on random and edge-case runs.

Usage: differential_test.py PATH-TO-TARVENIX-CALC [RUNS] [SEED] [PATH-TO-CALC-IN-BLOCKS]

With the last, some runs read their input in small blocks (the test program
calc-in-blocks runs the tool so), which puts long lines on the streaming path
and short inputs on the multi-threaded one.
"""

import random
import subprocess
import sys

import calculator_model as model

UNITS = model.ABBREVIATIONS


def digits(rng, low, high):
    return "".join(rng.choice("0123456789") for _ in range(rng.randint(low, high)))


def typical(rng):
    text = digits(rng, 1, 7)
    if rng.random() < 0.6:
        text += "." + digits(rng, 0, 4)
    return text


def long_digits(rng):
    whole = digits(rng, 0, 30)
    return whole + "." + digits(rng, 0, 30) if rng.random() < 0.7 else whole or "0"


def near_rounding(rng):
    base = rng.choice(["0.0625", "9.9995", "0.0005", "0.00049999", "15.9995", "2.0005", "1.2345", "0.1",
                       "3.14159", "254", "304.8", "914.4", "12.7", "0.3048"])
    return base + rng.choice(["", "0", "1", "9", "49", "51"])


def with_exponent(rng, limit):
    return rng.choice(["", "-", "+"]) + typical(rng) + rng.choice("eE") + rng.choice(["", "+", "-"]) + str(
        rng.randint(0, limit))


def signed(rng):
    return rng.choice(["-", "+", " ", "  -"]) + typical(rng)


def invalid(rng):
    return rng.choice(["", " ", "-", "abc", "1.2.3", "1 ", "1,5", "e5x", "1e", "--1", "0x10", "\t5", ".e", "1e+",
                       "12a", "+ 1"])


def edge(rng):
    return rng.choice(["5.", ".", "-.", "-0", "E5", "e-5", ".5", "00012", "1e6000", "-1e6000", "0e6000",
                       "1e-6000", "1e4932", "1e-4950", "1e-4940", "4e-4951", "1e36", "1.2e36", "1.329227995784915872e36",
                       "1.3292279957849158729e36", "1.234e40", "1.06e40", "9.96e40", "1e2147483648",
                       "1" + "0" * 60, "9" * 25, "0." + "0" * 30 + "1"])


def risky(rng):
    return rng.choice(["1e5000", "9" * 4940, "1e4933", "-1e4932", "1e4931", "0." + "9" * 5200, "1.5e4932",
                       "1e6000", "0"])


SAFE_KINDS = [typical, typical, typical, long_digits, near_rounding, signed, invalid, edge,
              lambda rng: with_exponent(rng, 60), lambda rng: with_exponent(rng, 4900)]


def scale_text(rng, allow_zero):
    choices = ["1", "1", "50", "100", "700", "87", "72", "35", "7", "3", "-1", "-5", "2147483647", "-2147483648",
               "$1F", "0x10", " 12", str(rng.randint(1, 10 ** 6)), "$FFFFFFFF", "-$80000000", "007"]
    if allow_zero:
        choices += ["0", "", "00", "2147483648", "1 ", "abc"]
    return rng.choice(choices)


def make_run(rng):
    unit_in, unit_out = rng.randrange(len(UNITS)), rng.randrange(len(UNITS))
    risky_run = rng.random() < 0.2
    numerator = scale_text(rng, allow_zero=risky_run or rng.random() < 0.1)
    denominator = scale_text(rng, allow_zero=risky_run)
    lines = [rng.choice(SAFE_KINDS)(rng) for _ in range(rng.randint(1, 40))]
    if risky_run:
        lines.insert(rng.randrange(len(lines) + 1), risky(rng))
    return unit_in, unit_out, numerator, denominator, lines


# Read blocks of the tool's default size, and small ones that put long lines
# on the streaming path and short inputs on the multi-threaded one.
BLOCK_SIZES = [None, None, 16, 64, 4096]


def run_tool(tool, in_blocks, unit_in, unit_out, numerator, denominator, lines, block_size, jobs):
    """Runs the tool; with a block size, the tool reading blocks of that size."""
    args = [tool] if not block_size else [in_blocks, str(block_size)]
    args += ["--from", UNITS[unit_in], "--to", UNITS[unit_out], "--numerator", numerator, "--denominator",
             denominator, "--jobs", str(jobs)]
    done = subprocess.run(args, input="".join(line + "\n" for line in lines).encode(), capture_output=True,
                          check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def tool_scales(tool):
    """The named scales as `tool --list-scales` gives them: (word, name,
    numerator, denominator), its columns found by its heading."""
    lines = subprocess.run([tool, "--list-scales"], capture_output=True, check=True).stdout.decode().splitlines()
    heading = lines[0]
    family, ratio, fraction, word = (heading.index(title) for title in ("Family", "Ratio", "N / D", "--scale"))
    scales = []
    for line in lines[1:]:
        numerator, denominator = line[fraction:word].split("/")
        scales.append((line[word:].strip(), line[:family].strip(), int(numerator), int(denominator)))
    return scales


def check_named_scales(tool, rng):
    """Every named scale, forwards and reversed, against the model. Returns the failures."""
    failures = 0
    scales = tool_scales(tool)
    # Each scale by the word to type and by its name as shown ("N (Japan)").
    for name, numerator, denominator in [(word, n, d) for word, _, n, d in scales] + [(name, n, d) for _, name, n, d in scales]:
        for reverse in (False, True):
            unit_in, unit_out = rng.randrange(len(UNITS)), rng.randrange(len(UNITS))
            lines = [rng.choice(SAFE_KINDS[:6])(rng) for _ in range(rng.randint(5, 30))]
            n, d = (denominator, numerator) if reverse else (numerator, denominator)
            expected_lines, expected_error = model.run(lines, unit_in, unit_out, str(n), str(d))
            args = [tool, "--from", UNITS[unit_in], "--to", UNITS[unit_out], "--scale", name]
            if reverse:
                args.append("--reverse")
            done = subprocess.run(args, input="".join(line + "\n" for line in lines).encode(), capture_output=True,
                                  check=False)
            expected = "".join(line + "\n" for line in expected_lines)
            if (done.returncode, done.stdout.decode()) != (1 if expected_error else 0, expected):
                failures += 1
                print("MISMATCH for --scale %r%s: status %d, output %r, want %r" % (
                    name, " --reverse" if reverse else "", done.returncode, done.stdout.decode()[:200], expected[:200]))
    print("%d named scales compared with the exact model, each both ways" % len(scales))
    return failures


def main():
    tool = sys.argv[1]
    model.load_units(tool)
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20261215
    in_blocks = sys.argv[4] if len(sys.argv) > 4 else None
    block_sizes = BLOCK_SIZES if in_blocks else [None]
    rng = random.Random(seed)
    failures = 0
    lines_checked = 0
    for number in range(runs):
        unit_in, unit_out, numerator, denominator, lines = make_run(rng)
        expected_lines, expected_error = model.run(lines, unit_in, unit_out, numerator, denominator)
        block_size, jobs = block_sizes[number % len(block_sizes)], 1 + number % 2
        status, out, err = run_tool(tool, in_blocks, unit_in, unit_out, numerator, denominator, lines, block_size, jobs)
        expected_out = "".join(line + "\n" for line in expected_lines)
        expected_err = model_error_text(expected_error)
        expected_status = 1 if expected_error else 0
        lines_checked += len(lines)
        if (status, out, err) != (expected_status, expected_out, expected_err):
            failures += 1
            print("MISMATCH in run %d: %s -> %s, %r / %r, blocks of %s, %d jobs" % (
                number, UNITS[unit_in], UNITS[unit_out], numerator, denominator, block_size or "default", jobs))
            for got, want in zip(out.splitlines(), expected_out.splitlines()):
                if got != want:
                    print("  got  %r\n  want %r" % (got[:200], want[:200]))
                    break
            print("  status %d (want %d), stderr %r (want %r)" % (status, expected_status, err, expected_err))
            if failures >= 10:
                break
    passed = runs - failures if failures < 10 else 0
    failures += check_named_scales(tool, rng)
    print("%d runs, %d input lines compared with the exact model" % (runs, lines_checked))
    print("%d passed, %d failed" % (passed, failures))
    return 1 if failures else 0


def model_error_text(error):
    if error is None:
        return ""
    return "tarvenix-calc: " + error + ".\n"


if __name__ == "__main__":
    sys.exit(main())
