#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs two builds of tarvenix-calc on the exact-model test's random runs
(the same inputs, scales, units, block sizes and thread counts as
differential_test.py) and reports every run where their status, output or
error text differ.

Usage: compare_builds.py OLD-TARVENIX-CALC NEW-TARVENIX-CALC [RUNS] [SEED]
"""

import random
import sys

import differential_test as differential


def main():
    old, new = sys.argv[1], sys.argv[2]
    differential.model.load_units(new)
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 400
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 20261215)
    differences = 0
    lines = 0
    for number in range(runs):
        unit_in, unit_out, numerator, denominator, run_lines = differential.make_run(rng)
        jobs = 1 + number % 2
        # The programs as users run them, at their own block size.
        args = (None, unit_in, unit_out, numerator, denominator, run_lines, None, jobs)
        lines += len(run_lines)
        if differential.run_tool(old, *args) != differential.run_tool(new, *args):
            differences += 1
            print("run %d differs: %r" % (number, args[1:5]))
    print("%d runs, %d input lines: %d differ" % (runs, lines, differences))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
