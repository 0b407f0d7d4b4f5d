#!/usr/bin/env python3
"""Writes reading_test.cpp: entries with the exact length each one means, and the result box text
that length gives, worked out here with Python's fractions, apart from the engine's code.

Each row is a column ("in" or "mm"), the entry, and what it reads as: a length in the column's
own unit (a Fraction), None for no result, or ERROR_BOX for the inch column's error box; then the
key of the reason an empty result will give. A result is the exact length rounded once, half
away from zero, to six decimals or to fewer where 15 significant digits leave fewer; an inch
result is a fraction in lowest terms where the exact length is a multiple of 1/64 inch with a
fractional part, with one minus before it ("-1/2", "-1.3/8").

usage: reading_cases.py > reading_test.cpp   (then clang-format -i reading_test.cpp)
"""

import sys
from fractions import Fraction as F

MM_PER_INCH = F(254, 10)
ERROR_BOX = "error box"
REASONS = {"", "plusieurs longueurs", "unité", "fraction en millimètres",
           "millimètres en pouces", "pouces en millimètres", "division par zéro",
           "hors limites", "nombre illisible", "en cours", "sans chiffre",
           # The arithmetic's own reasons.
           "produit", "quotient", "parenthèse manquante"}


def integer_digits(x):
    """The number of digits before the point of x > 0: 1 for 1 to 9.99..., 0 for 0.1 to 0.99..."""
    digits = len(str(x.numerator // x.denominator)) if x >= 1 else 0
    if x < 1:
        while x * F(10) ** -digits < F(1, 10):
            digits -= 1
    return digits


def shown(length):
    """A length as a result box writes a decimal."""
    magnitude = abs(length)
    if magnitude == 0:
        return "0"
    decimals = min(6, 15 - integer_digits(magnitude))
    whole = (magnitude * F(10) ** decimals + F(1, 2)).__floor__()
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
    return ("-" if length < 0 else "") + integer + ("." + fraction if fraction else "")


def inch_result(inches):
    """What the inch result box shows of an exact length in inches."""
    if (inches * 64).denominator == 1 and inches.denominator != 1:
        whole = int(abs(inches))
        part = abs(inches) - whole
        text = ("-" if inches < 0 else "") + (f"{whole}." if whole else "")
        return text + f"{part.numerator}/{part.denominator}"
    return shown(inches)


def expected(column, length):
    if length is None:
        return ""
    if length == ERROR_BOX:
        assert column == "in"
        return ERROR_BOX
    return shown(length * MM_PER_INCH) if column == "in" else inch_result(length / MM_PER_INCH)


def literal(text):
    """A C++ string literal of UTF-8 text, every character beyond ASCII as a \\u escape."""
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x80:
            out.append(c)
        else:
            out.append(f"\\u{ord(c):04X}")
    return '"' + "".join(out) + '"'


def rows(table):
    lines = []
    for item in table:
        if isinstance(item, str):
            lines.append(f"    // {item}")
            continue
        column, entry, length, reason = item[:4]
        note = item[4] if len(item) > 4 else None
        assert reason in REASONS, reason
        # A length or the error box has no reason; no result always has one.
        assert (reason == "") == (length is not None), item
        if note:
            lines.append(f"    // check: {note}")
        shown_text = expected(column, length)
        shown_literal = "ErrorBox" if shown_text == ERROR_BOX else literal(shown_text)
        lines.append(f"    {{{'In' if column == 'in' else 'Mm'}, {literal(entry)}, {shown_literal},"
                     f" {literal(reason)}}},")
    return "\n".join(lines)


SPACES = ["\u00a0", "\u1680"] + [chr(c) for c in range(0x2000, 0x200B)] + \
         ["\u202f", "\u205f", "\u3000"]

# Readings: the whole entry as one length, or no result and the reason it will give.
READINGS = [
    "The entries of the table of faults, as they were meant.",
    ("mm", "1\u2009016", F(1016), ""),
    ("mm", "2\u2009m", F(2000), ""),
    ("in", "1 + 3/8", 1 + F(3, 8), ""),
    ("in", "1 et 3/8", 1 + F(3, 8), ""),
    ("in", "1 and 3/8", 1 + F(3, 8), ""),
    ("mm", "1,016.5", F("1016.5"), ""),
    ("mm", "1.016,5", F("1016.5"), ""),
    ("in", "6\u2019\u2019", F(6), ""),
    ("in", "5' - 6\"", F(66), ""),
    ("in", "5 pieds et 6 pouces", F(66), ""),
    ("in", "5 pouces 1/4", 5 + F(1, 4), ""),
    ("in", "7 pieds 6 pouces 35/64", 90 + F(35, 64), ""),
    ("in", "2 yds", F(72), ""),
    ("mm", "5 cms", F(50), ""),
    ("in", "32 \u00b5in", F(32, 10 ** 6), ""),
    ("in", "3 yd 2 ft", F(3 * 36 + 24), ""),
    ("mm", "2 m 40 cm 5 mm", F(2405), ""),
    ("mm", "6-8 mm", None, "plusieurs longueurs"),
    ("in", "10 16", None, "plusieurs longueurs"),
    ("in", "1..25", None, "nombre illisible"),
    ("mm", "1..25", None, "nombre illisible"),
    ("in", "1/2/3", None, "plusieurs longueurs"),
    ("in", "1.5-", None, "nombre illisible", "a trailing minus, read here as unreadable"),
    ("mm", "1.5-", None, "nombre illisible", "a trailing minus, read here as unreadable"),
    ("mm", "1e15", F(10) ** 15, ""),

    "The whole entry is one length: ranges, second numbers, typos, lists, words, signs, sizes.",
    ("mm", "6 \u00e0 8 mm", None, "plusieurs longueurs"),
    ("mm", "6 to 8 mm", None, "plusieurs longueurs"),
    ("in", "6 \u00e0 8 po", None, "plusieurs longueurs"),
    ("mm", "10 16", None, "plusieurs longueurs"),
    ("in", "5 6", None, "plusieurs longueurs"),
    ("in", "1 0160", None, "plusieurs longueurs"),
    ("mm", "1 0160", None, "plusieurs longueurs"),
    ("mm", "1 234 56", None, "plusieurs longueurs"),
    ("in", "1 3", None, "plusieurs longueurs"),
    ("in", "1.2.5", None, "nombre illisible"),
    ("mm", "1.2.5", None, "nombre illisible"),
    ("mm", "25.4.1", None, "nombre illisible"),
    ("in", "1o", None, "unité", "a letter after the digits: an unknown unit rather than a typo"),
    ("in", "1 3\\8", None, "nombre illisible"),
    ("in", "3/8/16", None, "plusieurs longueurs"),
    ("in", "1 1/2 1/4", None, "plusieurs longueurs"),
    ("in", "372abc", None, "unité"),
    ("mm", "372abc", None, "unité"),
    ("in", "2 pt", None, "unité"),
    ("mm", "2 pt", None, "unité"),
    ("in", "1.-3/8", None, "nombre illisible", "a sign inside a fraction: which reason?"),
    ("in", "4 by 8", None, "plusieurs longueurs", "a size: a product rather than an unknown unit"),
    ("mm", "100 par 50", None, "plusieurs longueurs", "a size: a product rather than an unknown unit"),
    ("in", "2 x 4", None, "plusieurs longueurs"),
    ("mm", "2 x 4", None, "plusieurs longueurs"),
    ("in", "3\u00d75", None, "plusieurs longueurs"),
    ("in", "2X .250", None, "plusieurs longueurs"),
    ("in", "2\" x 4\"", None, "plusieurs longueurs"),
    ("in", "-1 + 3/8", None, "plusieurs longueurs"),
    ("in", "1..5", None, "nombre illisible"),
    ("in", "1.3/8/2", None, "plusieurs longueurs", "a fraction then a slash, read as a list"),
    ("in", "3/8.5", None, "nombre illisible", "a point in a denominator: which reason?"),
    ("in", "1/2.", None, "nombre illisible", "a point after a fraction: which reason?"),
    ("in", "1.3/8abc", None, "unité"),
    ("in", "5 f", None, "en cours"),
    ("in", "1. /8", ERROR_BOX, ""),

    "What stays: whole, point, fraction; a trailing point; a fraction being typed; the error box.",
    ("in", "1.3/8", 1 + F(3, 8), ""),
    ("in", ".3/8", F(3, 8), ""),
    ("in", "3/8", F(3, 8), ""),
    ("in", "0.5/4", F(5, 4), ""),
    ("in", "-1.3/8", -(1 + F(3, 8)), ""),
    ("in", "1.", F(1), ""),
    ("in", "25.", F(25), ""),
    ("mm", "25.", F(25), ""),
    ("mm", "25,", F(25), ""),
    ("in", "1.3/", None, "en cours"),
    ("in", "1 3/", None, "en cours"),
    ("in", "1./8", ERROR_BOX, ""),
    ("in", "/8", ERROR_BOX, ""),
    ("in", "1,/8", ERROR_BOX, ""),
    ("in", "5'/8", ERROR_BOX, ""),
    ("in", "abc", None, "sans chiffre"),
    ("in", "-", None, "sans chiffre"),
    ("in", ".", None, "sans chiffre"),
    ("mm", "abc", None, "sans chiffre"),
    ("mm", "-", None, "sans chiffre"),
    ("in", "", None, "sans chiffre"),
    ("mm", "", None, "sans chiffre"),
    ("in", "\u00b1.005", F("0.005"), ""),
    ("mm", "\u00b10,1", F("0.1"), ""),

    "What stays: the forms of the table of what can be typed.",
    ("in", "1.25", F("1.25"), ""),
    ("in", "1,25", F("1.25"), ""),
    ("in", "1-3/8", 1 + F(3, 8), ""),
    ("in", "-1 3/8", -(1 + F(3, 8)), ""),
    ("in", "12 5 / 16", 12 + F(5, 16), ""),
    ("mm", "1 016,5", F("1016.5"), ""),
    ("in", "2.5E-2", F("0.025"), ""),
    ("mm", "3.81e17", F("3.81e17"), ""),
    ("in", "\u22121.5", F("-1.5"), ""),
    ("mm", "\u201325.4", F("-25.4"), ""),
    ("in", "1 3\u22158", 1 + F(3, 8), ""),
    ("in", "1\u215c", 1 + F(3, 8), ""),
    ("in", "1-\u215c", 1 + F(3, 8), ""),
    ("in", "-1\u215c", -(1 + F(3, 8)), ""),
    ("in", "\u00d8 1/2", F(1, 2), ""),
    ("mm", "\u2248 12,7", F("12.7"), ""),
    ("in", "3/8''", F(3, 8), ""),
    ("in", "3/8\u2033", F(3, 8), ""),
    ("mm", "12 millim\u00e8tres", F(12), ""),
    ("mm", "2,5 cm", F(25), ""),
    ("mm", "250 \u00b5m", F(1, 4), ""),
    ("mm", "5 microns", F(5, 1000), ""),
    ("mm", "2 m 40", F(2400), ""),
    ("mm", "1m5", F(1050), ""),
    ("mm", "2 m 40 cm", F(2400), ""),
    "More than two digits after a metre mark: a second number, not its centimetres.",
    ("mm", "2 m 400", None, "plusieurs longueurs"),
    ("in", "3 miles", F(3 * 63360), ""),
    ("in", "5'6\"", F(66), ""),
    ("in", "5' 6 1/2\"", F(133, 2), ""),
    ("in", "5'-6 1/2\"", F(133, 2), ""),
    ("in", "5 ft, 6 in", F(66), ""),
    ("in", "5 ft. 6 in.", F(66), ""),
    ("in", "5 pi 6 po", F(66), ""),
    ("in", "5\u20326\u2033", F(66), ""),
    ("in", "1 1/2'", F(18), ""),
    ("in", "-5'6\"", F(-66), ""),
    ("in", "5 mm", None, "millimètres en pouces"),
    ("mm", "5\"", None, "pouces en millimètres"),
    ("mm", "1 yd", None, "pouces en millimètres"),
    ("mm", "3/8", None, "fraction en millimètres"),
    ("mm", "1 3/8", None, "fraction en millimètres"),
    ("mm", "12\u00bd", None, "fraction en millimètres"),
    ("in", "1/0", None, "division par zéro"),
    ("in", "3/0", None, "division par zéro"),
    ("in", "1e400", None, "hors limites"),
    ("in", "1e307", None, "hors limites"),
    ("mm", "1e400", None, "hors limites"),
    ("in", "x5", None, "nombre illisible", "digits, but no length at the start"),

    "Every result exact: a decimal at any length; a fraction's numbers up to 19 digits.",
    ("in", "0.12345678901234567890123", F("0.12345678901234567890123"), ""),
    ("mm", "22390678.130843997", F("22390678.130843997"), ""),
    ("in", "1234567890123456789/64", F(1234567890123456789, 64), ""),
    ("in", "12345678901234567890/64", None, "hors limites"),
    ("in", "1 1/12345678901234567890", None, "hors limites"),
    ("in", "1234567890123456789' 6\"", F(1234567890123456789 * 12 + 6), ""),
    ("in", "12345678901234567890' 6\"", None, "hors limites"),
    ("mm", "1e30", F(10) ** 30, ""),
    ("mm", "1e300", None, "hors limites"),

    "Blanks: every Unicode space groups digits and parts; a tab parts but never groups.",
] + [("mm", f"1{s}016", F(1016), "") for s in SPACES] + [
    ("in", "1\u2009016", F(1016), ""),
    ("in", "12\u202f345,5", F("12345.5"), ""),
    ("in", "1\u20093/8", 1 + F(3, 8), ""),
    ("in", "1\u00a03/8\u00a0po", 1 + F(3, 8), ""),
    ("mm", "25,4\u3000mm", F("25.4"), ""),
    ("in", "\u00a05", F(5), "", "a leading no-break space is a blank like a leading space"),
    ("in", "1\t3/8", 1 + F(3, 8), ""),
    ("mm", "5\tmm", F(5), ""),
    ("mm", "5\t250", None, "plusieurs longueurs"),
    ("in", "5\t250", None, "plusieurs longueurs"),

    "Invisible characters are dropped wherever they stand.",
    ("mm", "25\u00ad.4", F("25.4"), ""),
    ("mm", "\u200e25.4", F("25.4"), ""),
    ("in", "1.3/8\u200f", 1 + F(3, 8), ""),
    ("mm", "\u061c12.7", F("12.7"), ""),
    ("mm", "25\u200b.4", F("25.4"), ""),
    ("in", "\ufeff0.5", F(1, 2), ""),

    "Mixed numbers, and feet and inches, however they are joined.",
    ("in", "1+3/8", 1 + F(3, 8), ""),
    ("in", "1 +3/8", 1 + F(3, 8), ""),
    ("in", "12 + 5/16", 12 + F(5, 16), ""),
    ("in", "1 016/32", 1 + F(16, 32), ""),
    ("in", "5'-6\"", F(66), ""),
    ("in", "5 ft - 6 in", F(66), ""),
    ("in", "5 feet and 6 inches", F(66), ""),
    ("in", "1 pouce 1/2", F(3, 2), ""),
    ("in", "3 po 1/2", F(7, 2), ""),
    ("in", "5 pi 6 po 1/2", F(133, 2), ""),
    ("in", "5 pieds 1/2", None, "nombre illisible", "a bare fraction after feet: which reason?"),
    ("in", "5' 1/2", None, "nombre illisible", "a bare fraction after feet: which reason?"),
    ("in", "5' 1/2\"", F(121, 2), ""),
    ("in", "moins 7 pieds 6 pouces 35/64", -(90 + F(35, 64)), ""),
    ("mm", "moins 25,4", F("-25.4"), ""),
    ("in", "1 pied", F(12), ""),
    ("in", "8 pieds", F(96), ""),
    ("in", "1 pied 1 pouce 1/2", F(27, 2), ""),
    ("in", "7 pieds 1/2 pouce", F(169, 2), ""),
    ("in", "328 pieds 1 pouce 1/64", 3937 + F(1, 64), ""),
    ("in", "moins 405 pieds 1/2 pouce", -(4860 + F(1, 2)), ""),
    ("in", "5'-", None, "en cours"),
    ("in", "2 p", None, "en cours"),
    ("in", "2 pou", None, "en cours"),

    "Digit groups written with commas or points.",
    ("in", "1,016.5", F("1016.5"), ""),
    ("in", "1.016,5", F("1016.5"), ""),
    ("mm", "1,234,567", F(1234567), ""),
    ("mm", "1.234.567", F(1234567), ""),
    ("in", "1,234,567", F(1234567), ""),
    ("mm", "1.234.567,89", F("1234567.89"), ""),
    ("mm", "1,234,567.89", F("1234567.89"), ""),
    ("mm", "1,016", F("1.016"), ""),
    ("mm", "1.016", F("1.016"), ""),
    ("in", "1,016", F("1.016"), ""),
    ("mm", "1,23,456", None, "nombre illisible"),
    ("mm", "12,34.5", None, "nombre illisible"),
    ("mm", "1.0165,5", None, "nombre illisible"),
    ("in", "1,2345,678", None, "nombre illisible"),

    "Marks people type: two single quotes of any kind, and the other primes.",
    ("in", "6''", F(6), ""),
    ("in", "6\u2018\u2018", F(6), ""),
    ("in", "6\u00b4\u00b4", F(6), ""),
    ("in", "5\u00b4", F(60), ""),
    ("in", "5\u2018", F(60), ""),
    ("in", "5\u02b9", F(60), ""),
    ("in", "6\u201c", F(6), ""),
    ("in", "6\u02ba", F(6), ""),
    ("in", "5\u00b46\u00b4\u00b4", F(66), ""),
    ("in", "5\u02b9 6\u02ba", F(66), ""),

    "Units: plurals, microinches, nanometres, the micron sign, compound lengths.",
    ("mm", "2 kms", F(2 * 10 ** 6), ""),
    ("mm", "5 mms", F(5), ""),
    ("in", "250 uin", F(250, 10 ** 6), ""),
    ("in", "1000 microinches", F(1, 1000), ""),
    ("in", "1 microinch", F(1, 10 ** 6), ""),
    ("in", "500 micropouces", F(5, 10 ** 4), ""),
    ("in", "40 micropouce", F(40, 10 ** 6), ""),
    ("mm", "25400000 nm", F("25.4"), ""),
    ("mm", "12700000 nanom\u00e8tres", F("12.7"), ""),
    ("mm", "5 \u00b5", F(5, 1000), ""),
    ("in", "1 yd 6 in", F(42), ""),
    ("in", "3 yd 2 ft 6 in", F(138), ""),
    ("in", "1 mi 100 yd", F(63360 + 3600), ""),
    ("mm", "1 km 200 m", F(1200000), ""),
    ("mm", "2 m 4 mm", F(2004), ""),
    ("mm", "2 m et 40 cm", F(2400), ""),
    ("mm", "1 mm 500 \u00b5m", F("1.5"), ""),
    ("in", "5 ft 6 ft", None, "plusieurs longueurs", "a unit no smaller than the one before"),
    ("mm", "1 cm 2 m", None, "plusieurs longueurs", "a unit no smaller than the one before"),

    "Signs and pastes: a spaced minus, other dashes, spreadsheet prefixes, quotes, R and DIA.",
    ("mm", "- 25.4", F("-25.4"), ""),
    ("in", "- 1.5", F("-1.5"), ""),
    ("mm", "\u201025.4", F("-25.4"), ""),
    ("mm", "\u201125.4", F("-25.4"), ""),
    ("mm", "\u201425.4", F("-25.4"), ""),
    ("in", "\u20141 3/8", -(1 + F(3, 8)), ""),
    ("mm", "'25.4", F("25.4"), ""),
    ("mm", "=25,4", F("25.4"), ""),
    ("in", "=1/2", F(1, 2), ""),
    ("in", "'1/2", F(1, 2), ""),
    ("in", "\"1.25\"", F("1.25"), ""),
    ("in", "\u201c1.25\u201d", F("1.25"), ""),
    ("in", "\u00ab1.25\u00bb", F("1.25"), ""),
    ("mm", "\"25,4\"", F("25.4"), ""),
    ("mm", "R12,7", F("12.7"), ""),
    ("mm", "R 5", F(5), ""),
    ("in", "R 1/2", F(1, 2), ""),
    ("mm", "DIA 12.7", F("12.7"), ""),
    ("in", "dia. 1/2\"", F(1, 2), ""),
    ("mm", "25.4 \u00b1 0.1", F("25.4"), ""),
    ("mm", "25.4 +/- 0.1", F("25.4"), ""),
    ("mm", "25,4 +0,1/-0,2", F("25.4"), ""),
    ("mm", "25,4 +0,1 -0,2", F("25.4"), ""),
    ("in", "1.5 \u00b1 .005", F("1.5"), ""),
    ("in", "0.3 \u00b1 0.005", F("0.3"), ""),
    ("in", "5' 6\" \u00b1 1/8\"", F(66), ""),

    "The readings that the reading line names.",
    ("in", "5 pieds 6 pouces 1/2", F(133, 2), ""),
    ("in", "1 yd", F(36), ""),
    ("mm", "25 \u00b5m", F("0.025"), ""),

    "Fractions only for exact 64ths, a negative one with one minus.",
    ("mm", "-12.7", F("-12.7"), ""),
    ("mm", "-9.525", F("-9.525"), ""),
    ("mm", "-0.396875", F("-0.396875"), ""),
    ("mm", "-34.925", F("-34.925"), ""),
    ("mm", "-25409.525", F("-25409.525"), ""),
    ("mm", "25409.525", F("25409.525"), ""),
    ("mm", "50.403125", F("50.403125"), ""),
    ("mm", "25.4", F("25.4"), ""),
    ("mm", "33101e10", F(33101) * 10 ** 10, ""),
    ("mm", "9.5250000000000001", F("9.5250000000000001"), ""),
    ("mm", "0.3968750000000001", F("0.3968750000000001"), ""),
    ("mm", "25400000000.396875", F("25400000000.396875"), "",
     "an exact 64th beyond 15 digits: a fraction, as the exact length is one"),
]

# Expressions: sums, differences, products and quotients of lengths, which come after the
# readings; until then they give no result.
EXPRESSIONS = [
    "The midpoint, and sums and differences of every form.",
    ("in", "(4'-8 3/8\" + 4'-7 1/2\") / 2", (56 + F(3, 8) + 55 + F(1, 2)) / 2, ""),
    ("mm", "2400 - 37,5", F("2362.5"), ""),
    ("mm", "2 m 40 + 37,5", F("2437.5"), ""),
    ("in", "10' 6\" - 3 1/2\"", 126 - F(7, 2), ""),
    ("in", "(12') - 3 1/2\"", 144 - F(7, 2), ""),
    ("in", "12' 0\" - 3 1/2\"", 144 - F(7, 2), ""),
    ("in", "1.5 + 3/8", F("1.5") + F(3, 8), ""),
    ("in", "1/2 + 1/4", F(3, 4), ""),
    ("in", "1/3 + 2/3", F(1), ""),
    ("in", "2+3", F(5), ""),
    ("in", "1 - 2", F(-1), ""),
    ("mm", "10 - 22.7", F("-12.7"), ""),
    ("mm", "0.1 + 0.2", F("0.3"), ""),
    ("mm", "9 + 0.525", F("9.525"), ""),
    ("mm", "1 m + 3\"", 1000 + 3 * MM_PER_INCH, ""),
    ("in", "2 ft + 35 mm", 24 + 35 / MM_PER_INCH, ""),

    "A dash after feet joins inches; the ranges; where a mixed number may have been meant.",
    ("in", "5' - 6\"", F(66), ""),
    ("in", "12' - 3 1/2\"", 144 + F(7, 2), ""),
    ("mm", "6 \u2013 8 mm", None, "plusieurs longueurs"),
    ("mm", "6 - 8 mm", None, "plusieurs longueurs"),
    ("in", "10 - 12 po", None, "plusieurs longueurs"),
    ("in", "1 - 3/8", None, "plusieurs longueurs"),
    ("in", "-1 + 3/8", None, "plusieurs longueurs"),
    ("in", "1 + 3/8", 1 + F(3, 8), ""),

    "Products and quotients; a slash divides only after a parenthesis.",
    ("in", "3 * 2 1/2\"", F(15, 2), ""),
    ("in", "2 1/2\" * 3", F(15, 2), ""),
    ("in", "2/3 * 3/8", F(1, 4), ""),
    ("mm", "3 * 12,5", F("37.5"), ""),
    ("in", "10 \u00f7 4", F(5, 2), ""),
    ("mm", "100 \u00f7 4", F(25), ""),
    ("in", "(1 \u00f7 3) * 3", F(1), ""),
    ("mm", "(10 \u00f7 3) * 3", F(10), ""),
    ("mm", "(25.4 + 12.7) / 2", F("19.05"), ""),
    ("in", "(1 + 3) / 2 / 2", F(1), ""),
    ("mm", "100 / 2", None, "fraction en millimètres"),
    ("in", "((1 + 2) * 2) + 1", F(7), ""),
    ("in", "(2 ft + 35 mm) * 2", 2 * (24 + 35 / MM_PER_INCH), ""),
    ("in", "(" * 32 + "1" + ")" * 32, F(1), ""),
    ("in", "(" * 33 + "1" + ")" * 33, None, "nombre illisible"),

    "Tolerances against sums; sizes; what cannot be computed.",
    ("mm", "12 +0,1 -0,2", F(12), ""),
    ("mm", "12 +0,1/-0,2", F(12), ""),
    ("mm", "12 + 0,1", F("12.1"), ""),
    ("in", "2 x 4", None, "plusieurs longueurs"),
    ("in", "2X .250", None, "plusieurs longueurs"),
    ("in", "2\" * 3\"", None, "produit"),
    ("in", "6\" \u00f7 2\"", None, "quotient"),
    ("in", "1 \u00f7 0", None, "division par zéro"),
    ("mm", "(1 + 2) / 0", None, "division par zéro"),
    ("in", "(1 + 2", None, "parenthèse manquante"),
    ("mm", "1 + 2)", None, "parenthèse manquante"),
]

HEADER = """\
#include "conversion/conversion.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>

// Entries as people type and paste them, each with the result its whole text means. Every
// expected text was worked out apart from the engine, in exact rational arithmetic
// (reading_cases.py, which writes this file). The reason is the key of what an empty result
// says.

using namespace conversion;

namespace {

constexpr Column In = Column::Inches;
constexpr Column Mm = Column::Millimetres;

// The shown text of an inch entry that opens the error box.
constexpr std::string_view ErrorBox = "error box";

struct Row {
    Column column;
    std::string_view entry;
    std::string_view shown;
    std::string_view reason;
};

std::string Shown(Column column, std::string_view entry) {
    if (column == Mm) {
        return MmToInch(entry);
    }
    const auto result = InchToMm(entry);
    const auto* text = std::get_if<std::string>(&result);
    return text != nullptr ? *text : std::string{ErrorBox};
}

// The key of why an entry gives no result, as the table names it; "" for a result, or for an
// entry whose reason is the error box.
std::string_view ReasonKey(Column column, std::string_view entry) {
    ReadingBuffers buffers;
    const Reading reading = ReadEntry(entry, column, buffers);
    switch (reading.failure) {
    case Failure::None: return reading.length && Shown(column, entry).empty() ? "hors limites" : "";
    case Failure::NoDigit: return "sans chiffre";
    case Failure::BeingTyped: return "en cours";
    case Failure::Rejected: return "";
    case Failure::SeveralLengths: return "plusieurs longueurs";
    case Failure::UnknownUnit: return "unit\\u00E9";
    case Failure::SlashInMillimetres:
    case Failure::FractionInMillimetres: return "fraction en millim\\u00E8tres";
    case Failure::ProductOfLengths: return "produit";
    case Failure::QuotientOfLengths: return "quotient";
    case Failure::MissingParenthesis: return "parenth\\u00E8se manquante";
    case Failure::MillimetresInInches: return "millim\\u00E8tres en pouces";
    case Failure::InchesInMillimetres: return "pouces en millim\\u00E8tres";
    case Failure::DivisionByZero: return "division par z\\u00E9ro";
    case Failure::OutOfRange: return "hors limites";
    case Failure::Unreadable: return "nombre illisible";
    }
    return "?";
}

void Check(const Row& r) {
    EXPECT_EQ(r.shown, Shown(r.column, r.entry))
        << (r.column == In ? "inch" : "millimetre") << " entry \\"" << r.entry << '"';
    EXPECT_EQ(r.reason, ReasonKey(r.column, r.entry))
        << (r.column == In ? "inch" : "millimetre") << " entry \\"" << r.entry << '"';
}

"""

FOOTER = """
} // namespace

TEST(reading_test, the_whole_entry_is_read_as_one_length) {
    for (const Row& r : Readings) {
        Check(r);
    }
}

TEST(reading_test, expressions_of_lengths) {
    for (const Row& r : Expressions) {
        Check(r);
    }
}

// A sign spelled in an overlong form of UTF-8, as a broken paste may hold it, is no sign.
TEST(reading_test, an_overlong_sign_is_no_sign) {
    for (const Column column : {In, Mm}) {
        EXPECT_EQ("", Shown(column, "9\\xE0\\x8A\\xBA"));
        EXPECT_EQ("nombre illisible", ReasonKey(column, "9\\xE0\\x8A\\xBA"));
    }
}

// Parentheses nest 32 deep at most, and a paste of a megabyte of them is read at once, without a
// recursion as deep as the paste.
TEST(reading_test, parentheses_nest_32_deep) {
    const std::string deep32 = std::string(32, '(') + "1" + std::string(32, ')');
    EXPECT_EQ("25.4", Shown(In, deep32));
    const std::string deep33 = std::string(33, '(') + "1" + std::string(33, ')');
    EXPECT_EQ("", Shown(In, deep33));
    EXPECT_EQ("nombre illisible", ReasonKey(In, deep33));
    const std::string paste(1 << 20, '(');
    for (const Column column : {In, Mm}) {
        EXPECT_EQ("", Shown(column, paste));
        EXPECT_EQ("sans chiffre", ReasonKey(column, paste));
        EXPECT_EQ("nombre illisible", ReasonKey(column, paste + "1"));
    }
}

// An invisible character that a copy carries changes no reading, wherever it stands. Every
// entry of up to six characters of digits, blanks, signs, points, commas and slashes, with a
// zero-width space after it, reads as it does without one: the entries that are read straight
// from their bytes read as the rules read them.
TEST(reading_test, an_invisible_character_changes_no_reading) {
    constexpr std::string_view Characters = "019 -.,/+";
    const auto same = [](Column column, const std::string& entry) {
        ReadingBuffers buffers;
        ReadingBuffers copyBuffers;
        const Reading reading = ReadEntry(entry, column, buffers);
        const Reading copy = ReadEntry(entry + "\\u200B", column, copyBuffers);
        const bool inches = column == In;
        return reading.failure == copy.failure && reading.plain == copy.plain &&
               reading.expression == copy.expression &&
               reading.tolerance.has_value() == copy.tolerance.has_value() &&
               (inches ? MillimetresText(reading) == MillimetresText(copy)
                       : InchesText(reading) == InchesText(copy));
    };
    std::string entry;
    std::size_t differ = 0;
    const auto extend = [&](const auto& self, std::size_t length) -> void {
        for (const Column column : {In, Mm}) {
            if (!same(column, entry) && ++differ <= 10) {
                ADD_FAILURE() << (column == In ? "inch" : "millimetre") << " entry \\"" << entry
                              << '"';
            }
        }
        if (length == 0) {
            return;
        }
        for (const char c : Characters) {
            entry.push_back(c);
            self(self, length - 1);
            entry.pop_back();
        }
    };
    extend(extend, 6);
    // Numbers of 18, 19 and 20 digits, where a fraction is no longer read from its bytes.
    for (const std::string_view number :
         {"999999999999999999", "1000000000000000000", "99999999999999999999"}) {
        for (const std::string& e :
             {std::string{number} + "/7", "1/" + std::string{number}, std::string{number} + " 1/2",
              "-" + std::string{number} + ".3/" + std::string{number}}) {
            entry = e;
            EXPECT_TRUE(same(In, entry)) << entry;
        }
    }
    EXPECT_EQ(0U, differ);
}
"""


def main():
    out = [HEADER]
    out.append("// The whole entry read as one length, and the entries that give none.")
    out.append("constexpr Row Readings[] = {\n" + rows(READINGS) + "\n};\n")
    out.append("// Sums, differences, products and quotients of lengths: these results come once "
               "expressions are\n// read, after the readings above; until then they give none.")
    out.append("constexpr Row Expressions[] = {\n" + rows(EXPRESSIONS) + "\n};")
    out.append(FOOTER)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
