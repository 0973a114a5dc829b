# SPDX-License-Identifier: GPL-3.0-or-later
"""An exact model of the calculator's arithmetic, for differential tests.

Values are exact rationals; every operation rounds to the x87 extended format
(64-bit significand, ties to even, gradual underflow) and reports invalid
operation, division by zero and overflow as faults. It shares no code with the
program: it is written from the arithmetic's definition, slowly and plainly.
"""

from fractions import Fraction

PRECISION = 64
MIN_EXPONENT = -16382  # of a normal value 1.f * 2^e
MAX_EXPONENT = 16383
INF = "inf"


class Fault(Exception):
    pass


DIVISION_BY_ZERO = "Floating point division by zero"
INVALID = "Invalid floating point operation"
OVERFLOW = "Floating point overflow"


class X:
    """A signed extended value: magnitude is a Fraction or INF."""

    __slots__ = ("negative", "magnitude")

    def __init__(self, negative, magnitude):
        self.negative = negative
        self.magnitude = magnitude

    def is_inf(self):
        return self.magnitude is INF

    def is_zero(self):
        return self.magnitude is not INF and self.magnitude == 0


def binary_exponent(q):
    """floor(log2(q)) for a positive Fraction."""
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if q < Fraction(2) ** e:
        e -= 1
    elif q >= Fraction(2) ** (e + 1):
        e += 1
    return e


def round_magnitude(q):
    """q >= 0 rounded to the extended format; Fault on overflow."""
    if q == 0:
        return Fraction(0)
    e = max(binary_exponent(q), MIN_EXPONENT)
    quantum = Fraction(2) ** (e - (PRECISION - 1))
    n = q / quantum
    whole = n.numerator // n.denominator
    rest = n - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    result = whole * quantum
    if result >= Fraction(2) ** (MAX_EXPONENT + 1):
        raise Fault(OVERFLOW)
    return result


def exact(value):
    """An exactly representable constant (checked)."""
    q = Fraction(value)
    assert round_magnitude(abs(q)) == abs(q)
    return X(q < 0, abs(q))


def nearest(value):
    q = Fraction(value)
    return X(q < 0, round_magnitude(abs(q)))


def mul(a, b):
    negative = a.negative != b.negative
    if a.is_inf() or b.is_inf():
        if a.is_zero() or b.is_zero():
            raise Fault(INVALID)
        return X(negative, INF)
    return X(negative, round_magnitude(a.magnitude * b.magnitude))


def div(a, b):
    negative = a.negative != b.negative
    if b.is_zero():
        if a.is_zero():
            raise Fault(INVALID)
        if a.is_inf():
            return X(negative, INF)
        raise Fault(DIVISION_BY_ZERO)
    if a.is_inf():
        if b.is_inf():
            raise Fault(INVALID)
        return X(negative, INF)
    if b.is_inf():
        return X(negative, Fraction(0))
    return X(negative, round_magnitude(a.magnitude / b.magnitude))


def add_positive(a, b):
    """a + b for non-negative finite a and b."""
    return X(False, round_magnitude(a.magnitude + b.magnitude))


def power_of_ten_factors(t):
    return [t % 32, 32 * ((t // 32) % 16), 512 * (t // 512)]


def scale(x, t, op):
    for n in power_of_ten_factors(t):
        if n:
            x = op(x, nearest(Fraction(10) ** n))
    return x
