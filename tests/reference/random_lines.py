#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes random input lines of every kind the differential test makes (none
that faults), for comparing two builds of tarvenix-calc on a large input.

Usage: random_lines.py COUNT [SEED] > FILE
"""

import random
import sys

import differential_test


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 18)
    kinds = differential_test.SAFE_KINDS
    out = sys.stdout
    for _ in range(count):
        out.write(rng.choice(kinds)(rng) + "\n")


if __name__ == "__main__":
    main()
