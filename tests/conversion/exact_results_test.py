#!/usr/bin/env python3
"""Both conversions against exact rational arithmetic, on entries drawn from a fixed seed.

Every result is the entry's exact length rounded once, half away from zero, to six decimals, or
to fewer where 15 significant digits leave fewer; a millimetre entry
whose exact length in inches is a multiple of 1/64 inch, other than a whole number and below 10^15, shows that
fraction instead. The lengths come from Python's fractions, apart from the engine's own code.
Past the digits that the engine computes exactly in fractions and in feet and inches, the
engine gives no result, never a rounded one.

usage: exact_results_test.py CONVERT_LINES [COUNT]
"""

import random
import subprocess
import sys
from fractions import Fraction

MM_PER_INCH = Fraction(254, 10)

# Decimals are exact at any length. The numbers of a fraction and of feet and inches are exact up
# to EXACT_DIGITS significant digits each, and the entries draw every count of digits from 1 to
# LONGEST in each of them.
EXACT_DIGITS = 19
LONGEST = 25

# Feet and inches are added over the product of their denominators, exactly while it and the
# whole inches hold about SUM_DIGITS digits together, in double arithmetic beyond.
SUM_DIGITS = 33


class ExactOrNone:
    """The exact result, or none where the engine cannot compute it exactly: never another."""

    def __init__(self, exact_text):
        self.exact_text = exact_text

    def __eq__(self, got):
        return got in ("", self.exact_text)

    def __str__(self):
        return f"{self.exact_text} or nothing"


def long_number_result(exact_text, length, too_long):
    """What an inch entry shows whose fraction or feet and inches hold a number of more than
    EXACT_DIGITS digits (`too_long`): nothing, since the engine never gives a rounded result; or
    whose feet and inches are added over more than SUM_DIGITS digits: the exact result where the
    engine's 128 bits hold the sum, else nothing."""
    return "" if too_long else ExactOrNone(exact_text)


# A millimetre entry shows a fraction only where its exact length is a multiple of 1/64 inch,
# never because its 15 significant digits are one.
FRACTION_FROM_FIFTEEN_DIGITS = False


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
        if not FRACTION_FROM_FIFTEEN_DIGITS:
            fifteen = magnitude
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


class Near:
    """A result within one unit of the last digit of the exact one."""

    def __init__(self, text, length):
        self.text = text
        magnitude = abs(length)
        self.unit = Fraction(10) ** -min(6, 15 - integer_digits(magnitude)) if magnitude else 0
        self.value = Fraction(text.replace(" ", "")) if text else None

    def __eq__(self, got):
        if self.value is None or not got or got == "!":
            return got == self.text
        return abs(Fraction(got.replace(" ", "")) - self.value) <= self.unit

    def __str__(self):
        return f"{self.text} within {self.unit}"


def digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def significant(rng, count):
    """A whole number of exactly `count` significant digits, as text."""
    return rng.choice("123456789") + digits(rng, count - 1)


def decimal(rng, longest=22):
    """A decimal of up to `longest` digits, sometimes with an exponent: text and value."""
    integer = digits(rng, rng.randint(0, longest // 2))
    fraction = digits(rng, rng.randint(0 if integer else 1, longest - len(integer)))
    return with_point(rng, integer, fraction)


def with_point(rng, integer, fraction):
    """A decimal of these digits, sometimes with an exponent: text and value."""
    text = integer + ("." + fraction if fraction or rng.random() < 0.1 else "")
    value = Fraction(int(integer + fraction or "0"), 10 ** len(fraction))
    if rng.random() < 0.2:
        exponent = rng.randint(-12, 12)
        text += f"e{exponent}"
        value *= Fraction(10) ** exponent
    return text, value


def decimal_of(rng, count):
    """A decimal of exactly `count` significant digits, the point anywhere among or before them,
    sometimes with an exponent: text and value."""
    number = significant(rng, count)
    point = rng.randint(-3, count)
    if point <= 0:
        return with_point(rng, "0" if rng.random() < 0.5 else "", "0" * -point + number)
    return with_point(rng, number[:point], number[point:])


def term_of(rng, count, exponents):
    """One number of a fraction: `count` significant digits, with an exponent when `exponents`
    holds. Text and value."""
    number = significant(rng, count)
    if exponents and rng.random() < 0.5:
        exponent = rng.randint(-15, 15)
        return f"{number}e{exponent}", int(number) * Fraction(10) ** exponent
    return number, Fraction(int(number))


def fraction(rng, counts=None, exponents=False):
    """Whole inches and a fraction, in the entry form or as a mixed number: text and value. The
    counts of digits of the whole inches, the numerator and the denominator are `counts` (0 for
    no whole inches), or drawn from 1 to 9999 as people type them."""
    if counts is None:
        whole = digits(rng, rng.randint(0, 6)).lstrip("0")
        whole_value = int(whole or "0")
        numerator, numerator_value = str(n := rng.randint(1, 9999)), n
        denominator, denominator_value = str(d := rng.randint(1, 9999)), d
    else:
        whole, whole_value = term_of(rng, counts[0], exponents) if counts[0] else ("", 0)
        numerator, numerator_value = term_of(rng, counts[1], exponents)
        denominator, denominator_value = term_of(rng, counts[2], exponents)
    if whole:
        separator = rng.choice([".", " ", "-"])
        text = f"{whole}{separator}{numerator}/{denominator}"
    else:
        text = f"{numerator}/{denominator}"
    return text, whole_value + Fraction(numerator_value) / denominator_value


def inch_entry(rng):
    """An inch entry of any of the forms that are computed exactly, and its length in inches."""
    sign = rng.choice(["", "", "-"])
    kind = rng.random()
    if kind < 0.4:
        text, inches = decimal(rng)
    elif kind < 0.7:
        text, inches = fraction(rng)
    elif kind < 0.85:
        feet, feet_value = rng.choice([lambda r: decimal(r, EXACT_DIGITS), fraction])(rng)
        inches_text, inches_value = fraction(rng)
        text, inches = f"{feet}' {inches_text}\"", 12 * feet_value + inches_value
        return (sign + text, -inches if sign else inches,
                "wide" if wide_sum(feet_value, inches_value) else "")
    else:
        text, value = rng.choice([decimal, fraction])(rng)
        unit, size = rng.choice([(" yd", 36), (" mi", 63360), (" thou", Fraction(1, 1000))])
        text, inches = text + unit, value * size
    return sign + text, -inches if sign else inches, ""


def too_long(counts):
    """"long" where a number has more digits than are computed exactly."""
    return "long" if max(counts) > EXACT_DIGITS else ""


def wide_sum(feet_value, inches_value):
    """Whether feet and inches are added over more than SUM_DIGITS digits."""
    inches = 12 * feet_value + inches_value
    return (len(str(feet_value.denominator * inches_value.denominator))
            + max(integer_digits(abs(inches)), 0) > SUM_DIGITS)


def counts_with(rng, place, count, size):
    """`size` digit counts, the one at `place` being `count` and the others drawn up to
    EXACT_DIGITS."""
    counts = [rng.randint(1, EXACT_DIGITS) for _ in range(size)]
    counts[place] = count
    return counts


def long_inch_entries(rng, repeats):
    """Inch entries whose numbers have every count of digits from 1 to LONGEST in each place:
    decimals, fractions with and without whole inches and exponents, feet and inches. Each with
    its length in inches and whether a number in a fraction or in feet and inches is longer than
    EXACT_DIGITS."""
    for count in range(1, LONGEST + 1):
        for _ in range(repeats):
            sign = rng.choice(["", "-"])
            text, inches = decimal_of(rng, count)
            yield sign + text, -inches if sign else inches, ""
            for place in range(3):
                counts = counts_with(rng, place, count, 3)
                # Exponents in a fraction alone, whose two numbers make one ratio at any exponent.
                exponents = place != 0 and rng.random() < 0.5
                if exponents:
                    counts[0] = 0
                text, inches = fraction(rng, counts, exponents)
                yield sign + text, -inches if sign else inches, too_long(counts)
            # Feet as a decimal or a fraction, then inches as a fraction or a decimal.
            for place in range(4):
                counts = counts_with(rng, place, count, 4)
                if rng.random() < 0.5:
                    feet, feet_value = decimal_of(rng, counts[0])
                    used = [counts[0]]
                else:
                    feet, feet_value = fraction(rng, [0, counts[0], counts[1]])
                    used = [counts[0], counts[1]]
                if rng.random() < 0.5:
                    inches_text, inches_value = fraction(rng, [counts[1], counts[2], counts[3]])
                    used += [counts[1], counts[2], counts[3]]
                else:
                    inches_text, inches_value = decimal_of(rng, counts[2])
                    used += [counts[2]]
                text = f"{feet}' {inches_text}\""
                inches = 12 * feet_value + inches_value
                wide = "wide" if wide_sum(feet_value, inches_value) else ""
                yield sign + text, -inches if sign else inches, too_long(used) or wide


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


def long_mm_entries(rng, repeats):
    """Millimetre decimals of every count of digits from 1 to LONGEST, and their lengths."""
    for count in range(1, LONGEST + 1):
        for _ in range(repeats):
            sign = rng.choice(["", "-"])
            text, mm = decimal_of(rng, count)
            yield sign + text, -mm if sign else mm


def expression_term(rng, column):
    """One term of an expression as people type them, in the column's unit unless marked: text,
    value in the column's unit, and its kind ("whole", "fraction" for a bare fraction, "other")."""
    kind = rng.random()
    if kind < 0.3:
        n = rng.randint(0, 9999)
        return str(n), Fraction(n), "whole"
    if kind < 0.6 or column == "m":
        integer, fraction_digits = str(rng.randint(0, 999)), digits(rng, rng.randint(1, 4))
        text = integer + rng.choice([".", ","]) + fraction_digits
        value = Fraction(int(integer + fraction_digits), 10 ** len(fraction_digits))
        if column == "m" and rng.random() < 0.2:
            return text + " cm", value * 10, "other"
        return text, value, "other"
    numerator, denominator = rng.randint(1, 63), rng.choice([2, 4, 8, 16, 32, 64, 3, 10])
    if rng.random() < 0.5:
        return f"{numerator}/{denominator}", Fraction(numerator, denominator), "fraction"
    whole = rng.randint(1, 99)
    if rng.random() < 0.2:
        return (f"{whole}' {numerator}/{denominator}\"", 12 * whole + Fraction(numerator,
                denominator), "other")
    return f"{whole} {numerator}/{denominator}", whole + Fraction(numerator, denominator), "other"


def expression(rng, column):
    """A sum, difference, product or quotient of two to five terms, some in parentheses, with its
    value worked out by the usual precedence. The forms the reader reads otherwise are left out:
    a whole number then "+" and a bare fraction is a mixed number, a spaced minus between them a
    guess it refuses; a slash divides only after a parenthesis, so "÷" divides here."""
    count = rng.randint(2, 5)
    terms = [expression_term(rng, column) for _ in range(count)]
    operations = [rng.choice(["+", "-", "*", "÷"]) for _ in range(count - 1)]
    for at, operation in enumerate(operations):
        right_kind = terms[at + 1][2]
        left_kind = terms[at][2]
        if operation in ("+", "-") and left_kind == "whole" and right_kind == "fraction":
            terms[at + 1] = ("12.5", Fraction(25, 2), "other")
        # A divisor, and a factor beside another, without a unit mark: their products are no
        # lengths.
        marked = any(mark in terms[at + 1][0] for mark in ("'", '"', "cm"))
        if operation in ("*", "÷") and (marked or terms[at + 1][1] == 0):
            terms[at + 1] = ("7", Fraction(7), "whole")
    # Parentheses around one sum of two neighbours, at times.
    group = rng.randrange(count - 1) if rng.random() < 0.4 else None
    texts = [t[0] for t in terms]
    values = [t[1] for t in terms]
    ops = list(operations)
    if group is not None and ops[group] in ("+", "-"):
        inner = values[group] + values[group + 1] if ops[group] == "+" else \
            values[group] - values[group + 1]
        texts[group:group + 2] = [f"({texts[group]} {ops[group]} {texts[group + 1]})"]
        values[group:group + 2] = [inner]
        del ops[group]
    # A marked divisor or second factor makes no length, and a bare number, a spaced minus and a
    # marked length is a range as people write it: none of these is drawn.
    def is_marked(text):
        return any(mark in text for mark in ("'", '"', "cm"))
    for operation, text in zip(ops, texts[1:]):
        if operation in ("*", "÷") and is_marked(text):
            return None
    if ops == ["-"] and not is_marked(texts[0]) and is_marked(texts[1]):
        return None
    # Products and quotients first, then sums and differences, left to right.
    sums_texts, sums_values, sums_ops = [texts[0]], [values[0]], []
    for operation, text, value in zip(ops, texts[1:], values[1:]):
        if operation in ("*", "÷"):
            if operation == "÷" and value == 0:
                return None
            sums_values[-1] = sums_values[-1] * value if operation == "*" else \
                sums_values[-1] / value
            sums_texts[-1] += f" {'*' if operation == '*' else '÷'} {text}"
        else:
            sums_ops.append(operation)
            sums_texts.append(text)
            sums_values.append(value)
    total = sums_values[0]
    for operation, value in zip(sums_ops, sums_values[1:]):
        total = total + value if operation == "+" else total - value
    text = sums_texts[0] + "".join(f" {o} {t}" for o, t in zip(sums_ops, sums_texts[1:]))
    return text, total


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    rng = random.Random(19)
    cases = []

    def inch_case(entry, inches, long_number=""):
        # A result beyond a double's range shows nothing: those are for the other tests.
        if abs(inches) < Fraction(10) ** 290:
            exact = shown(inches * MM_PER_INCH)
            expected = (long_number_result(exact, inches * MM_PER_INCH, long_number == "long")
                        if long_number else exact)
            cases.append(("i", entry, expected))

    for _ in range(count):
        inch_case(*inch_entry(rng))
        entry, mm = mm_entry(rng)
        cases.append(("m", entry, inch_result(mm / MM_PER_INCH)))
    for entry, inches, long_number in long_inch_entries(rng, 40):
        inch_case(entry, inches, long_number)
    for entry, mm in long_mm_entries(rng, 40):
        cases.append(("m", entry, inch_result(mm / MM_PER_INCH)))
    for _ in range(count // 4):
        for column in ("i", "m"):
            made = expression(rng, column)
            if made is None:
                continue
            text, value = made
            if column == "i":
                cases.append(("i", text, shown(value * MM_PER_INCH)))
            else:
                cases.append(("m", text, inch_result(value / MM_PER_INCH)))
    lines = "".join(f"{column}\t{entry}\n" for column, entry, _ in cases)
    output = subprocess.run([program], input=lines, capture_output=True, text=True,
                            check=True).stdout.split("\n")
    wrong = [(column, entry, expected, got)
             for (column, entry, expected), got in zip(cases, output) if not expected == got]
    for column, entry, expected, got in wrong[:20]:
        print(f"{'inch' if column == 'i' else 'mm'} entry {entry!r}: shows {got!r}, "
              f"exactly {str(expected)!r}")
    print(f"{len(cases) - len(wrong)} of {len(cases)} results right")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
