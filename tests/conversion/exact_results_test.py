#!/usr/bin/env python3
"""Both conversions against exact rational arithmetic, on entries drawn from a fixed seed.

Every result is the entry's exact length rounded once, half away from zero, to six decimals, or
to fewer where 15 significant digits leave fewer; a millimetre entry whose 15 significant digits
of inches are a multiple of 1/64 inch, other than a whole number and below 10^15, shows that
fraction instead. The lengths come from Python's fractions, apart from the engine's own code.

usage: exact_results_test.py CONVERT_LINES [COUNT]
"""

import random
import subprocess
import sys
from fractions import Fraction

MM_PER_INCH = Fraction(254, 10)


def integer_digits(x):
    """The number of digits before the point of x > 0: 1 for 1 to 9.99..., 0 for 0.1 to 0.99..."""
    digits = len(str(x.numerator // x.denominator)) if x >= 1 else 0
    if x < 1:
        while x * 10 ** -digits < Fraction(1, 10):
            digits -= 1
    return digits


def round_half_up(x, decimals):
    """x >= 0 to a multiple of 10^-decimals, half up, as a whole number of them."""
    scaled = x * Fraction(10) ** decimals
    return (scaled + Fraction(1, 2)).__floor__()


def shown(length):
    """A length as a result box writes a decimal."""
    magnitude = abs(length)
    if magnitude == 0:
        return "0"
    decimals = min(6, 15 - integer_digits(magnitude))
    whole = round_half_up(magnitude, decimals)
    if whole == 0:
        return "0"
    if decimals >= 0:
        digits = str(whole).rjust(decimals + 1, "0")
        integer, fraction = digits[: len(digits) - decimals], digits[len(digits) - decimals :]
    else:
        integer, fraction = str(whole) + "0" * -decimals, ""
    fraction = fraction.rstrip("0")
    if len(integer) > 3:
        integer = integer[:-3] + " " + integer[-3:]
    text = integer + ("." + fraction if fraction else "")
    return ("-" if length < 0 else "") + text


def inch_result(inches):
    """What the inch result box shows of a length in inches."""
    magnitude = abs(inches)
    if magnitude != 0:
        decimals = 15 - integer_digits(magnitude)
        fifteen = round_half_up(magnitude, decimals) / Fraction(10) ** decimals
        sixty_fourths = fifteen * 64
        if (sixty_fourths.denominator == 1 and fifteen.denominator != 1
                and fifteen < 10 ** 15):
            whole = int(fifteen)
            part = fifteen - whole
            text = "-" if inches < 0 else ""
            text += str(whole) if whole else ""
            text += "." if text else ""
            return text + f"{part.numerator}/{part.denominator}"
    return shown(inches)


def digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def decimal(rng, longest=22):
    """A decimal of up to `longest` digits, sometimes with an exponent: text and value."""
    integer = digits(rng, rng.randint(0, longest // 2))
    fraction = digits(rng, rng.randint(0 if integer else 1, longest - len(integer)))
    text = integer + ("." + fraction if fraction or rng.random() < 0.1 else "")
    value = Fraction(int(integer + fraction or "0"), 10 ** len(fraction))
    if rng.random() < 0.2:
        exponent = rng.randint(-12, 12)
        text += f"e{exponent}"
        value *= Fraction(10) ** exponent
    return text, value


def fraction(rng):
    """Whole inches and a fraction, in the entry form or as a mixed number: text and value."""
    whole = digits(rng, rng.randint(0, 6)).lstrip("0")
    numerator = rng.randint(1, 9999)
    denominator = rng.randint(1, 9999)
    if whole:
        separator = rng.choice([".", " ", "-"])
        text = f"{whole}{separator}{numerator}/{denominator}"
    else:
        text = f"{numerator}/{denominator}"
    return text, int(whole or "0") + Fraction(numerator, denominator)


def inch_entry(rng):
    """An inch entry of any of the forms that are computed exactly, and its length in inches."""
    sign = rng.choice(["", "", "-"])
    kind = rng.random()
    if kind < 0.4:
        text, inches = decimal(rng)
    elif kind < 0.7:
        text, inches = fraction(rng)
    elif kind < 0.85:
        # Feet and inches are exact where each number in them has at most 19 digits.
        feet, feet_value = rng.choice([lambda r: decimal(r, 19), fraction])(rng)
        inches_text, inches_value = fraction(rng)
        text, inches = f"{feet}' {inches_text}\"", 12 * feet_value + inches_value
    else:
        text, value = rng.choice([decimal, fraction])(rng)
        unit, size = rng.choice([(" yd", 36), (" mi", 63360), (" thou", Fraction(1, 1000))])
        text, inches = text + unit, value * size
    return sign + text, -inches if sign else inches


def mm_entry(rng):
    """A millimetre entry, in millimetres or in another metric unit, and its length in mm."""
    sign = rng.choice(["", "", "-"])
    text, mm = decimal(rng)
    if rng.random() < 0.2:
        unit, size = rng.choice([(" cm", 10), (" m", 1000), (" km", 10 ** 6),
                                 (" \u00b5m", Fraction(1, 1000))])
        text, mm = text + unit, mm * size
    elif rng.random() < 0.1:
        # A multiple of 1/64 inch, and lengths right beside one.
        mm = Fraction(rng.randint(1, 10 ** 6), 64) * MM_PER_INCH
        text = f"{mm.numerator / mm.denominator:.6f}"
        mm = Fraction(text)
    return sign + text, -mm if sign else mm


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    rng = random.Random(19)
    cases = []
    for _ in range(count):
        entry, inches = inch_entry(rng)
        # A result beyond a double's range shows nothing: those are for the other tests.
        if abs(inches) < Fraction(10) ** 290:
            cases.append(("i", entry, shown(inches * MM_PER_INCH)))
        entry, mm = mm_entry(rng)
        cases.append(("m", entry, inch_result(mm / MM_PER_INCH)))
    lines = "".join(f"{column}\t{entry}\n" for column, entry, _ in cases)
    output = subprocess.run([program], input=lines, capture_output=True, text=True,
                            check=True).stdout.split("\n")
    wrong = [(column, entry, expected, got)
             for (column, entry, expected), got in zip(cases, output) if got != expected]
    for column, entry, expected, got in wrong[:20]:
        print(f"{'inch' if column == 'i' else 'mm'} entry {entry!r}: shows {got!r}, "
              f"exactly {expected!r}")
    print(f"{len(cases) - len(wrong)} of {len(cases)} results right to the last digit")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
