#!/usr/bin/env python3
"""The spoken texts through the voice that Debian speaks them with, espeak-ng's French voice.

Each text of the table is given to `espeak-ng -v fr -q -x` on standard input (a text may begin
with "-") and the phonemes it would say are checked for properties, not as whole strings, since
the voice's liaisons and its reading of decimals vary: each decimal comma is read "virgyl"; a
number below 1000 is never read with "mil" (a thousand), one from 1000 up always is; a negative
length begins with "mw'E~" (moins), after "environ" if any; "environ" is "A~vir'O~"; a colon is a pause; and each row's
words of fractions and units are read as the words they are.

usage: spoken_phonemes_test.py SPOKEN_LINES
"""

import re
import subprocess
import sys

# Phonemes of the words that the fractions and units are said in.
DEMI = "d@m'i"
QUART = "k'ar"
HUITIEME = "yisj'Em"
SEIZIEME = "sEzj'Em"
TRENTE_DEUXIEME = "tr'A~tdYzj'Em"
SOIXANTE_QUATRIEME = "swas'A~tkatri'Em"
POUCE = "p'us"
PIED = "pj'e"
MILLIMETRE = "milim'Etr"
ENVIRON = "A~vir'O~"
MOINS = "mw'E~"
COMMA = "virgyl"

# Each row: the field and the entry it is spoken for, and words its phonemes must hold; with
# MOINS among them, the length, first or after a label, is negative.
ROWS = [
    # A decimal, a large number, negative lengths.
    ("inch.spoken", "1.3/8", [MILLIMETRE]),
    ("inch.spoken", "40.02", [MILLIMETRE]),
    ("inch.spoken", "393.7", [MILLIMETRE]),
    ("inch.spoken", "-1.3/8", [MOINS, MILLIMETRE]),
    ("mm.spoken", "-12.7", [MOINS, DEMI, POUCE]),
    ("mm.spoken", "-34.9", [MOINS, ENVIRON, HUITIEME, MILLIMETRE]),
    ("mm.spoken", "10", [ENVIRON, SOIXANTE_QUATRIEME, MILLIMETRE]),
    # Every fraction word, from a half to 63 sixty-fourths, alone and after whole inches.
    ("mm.spoken", "12.7", [DEMI + POUCE]),
    ("mm.spoken", "63.5", [POUCE, DEMI]),
    ("mm.spoken", "6.35", [QUART, POUCE]),
    ("mm.spoken", "19.05", [QUART, POUCE]),
    ("mm.spoken", "31.75", [POUCE, QUART]),
    ("mm.spoken", "44.45", [POUCE, QUART]),
    ("mm.spoken", "3.175", [HUITIEME, POUCE]),
    ("mm.spoken", "9.525", [HUITIEME, POUCE]),
    ("mm.spoken", "1.5875", [SEIZIEME, POUCE]),
    ("mm.spoken", "23.8125", [SEIZIEME, POUCE]),
    ("mm.spoken", "0.79375", [TRENTE_DEUXIEME, POUCE]),
    ("mm.spoken", "18.25625", [TRENTE_DEUXIEME, POUCE]),
    ("mm.spoken", "0.396875", [SOIXANTE_QUATRIEME, POUCE]),
    ("mm.spoken", "25.003125", [SOIXANTE_QUATRIEME, POUCE]),
    ("mm.spoken", "50.403125", [POUCE, SOIXANTE_QUATRIEME]),
    # Feet and inches, the copies and a sentence of a label.
    ("mm.spoken", "450", [ENVIRON, TRENTE_DEUXIEME, MILLIMETRE, PIED]),
    ("mm.spoken", "2146.3", [PIED, DEMI + POUCE]),
    ("mm.description", "2300", [PIED, ENVIRON, SEIZIEME, SOIXANTE_QUATRIEME, MILLIMETRE]),
    ("mm.description", "-34.9", [MOINS, ENVIRON, SEIZIEME, TRENTE_DEUXIEME, SOIXANTE_QUATRIEME]),
    ("mm.copiedSpoken", "34.925", ["kopj'e"]),
    ("mm.copiedSpoken", "-12.7", ["kopj'e", MOINS]),
    ("inch.copiedSpoken", "40.02", ["kopj'e"]),
    ("mm.feetAndInchesSpoken", "2300", ["kopj'e", PIED, SOIXANTE_QUATRIEME]),
    ("sentence", "Aucun résultat\tplusieurs longueurs", ["ok'W~"]),
]


def phonemes(text):
    return subprocess.run(["espeak-ng", "-v", "fr", "-q", "-x"], input=text, capture_output=True,
                          text=True, check=True).stdout


def faults(text, said, fragments):
    """What the phonemes `said` of `text` get wrong, as sentences."""
    found = []
    if re.search(r"[/\u2248\u00b1']|\d\.\d", text):
        found.append("a slash, a decimal point or a sign that speech misreads is left in")
    commas = len(re.findall(r"\d,\d", text))
    if said.count(COMMA) != commas:
        found.append(f"{commas} decimal commas, read 'virgyl' {said.count(COMMA)} times")
    # "mil" of a thousand, not the first syllable of millimetre.
    thousands = re.findall(r"m'?il", said.replace(MILLIMETRE, ""))
    numbers = [int(n) for n in re.findall(r"\d+", re.sub(r",\d+", "", text))]
    if numbers and max(numbers) < 1000 and thousands:
        found.append("a number below 1000 is read with 'mil'")
    if any(n >= 1000 for n in numbers) and not thousands:
        found.append("a number from 1000 up is read without 'mil'")
    # Each clause of the voice is a line: a label's colon ends one, and a length that begins a
    # text or follows a label begins one.
    clauses = [clause.lstrip("'") for clause in said.strip().split("\n")]
    labels = text.count("\u00a0: ")
    if len(clauses) < labels + 1:
        found.append("a colon is no pause")
    if text.count("moins") != said.count(MOINS):
        found.append(f"'moins' {text.count('moins')} times, read 'mw'E~' {said.count(MOINS)}")
    negative = len(clauses) > labels and re.match(f"({ENVIRON} )?{MOINS}", clauses[labels])
    if MOINS in fragments and not negative:
        found.append("a negative length does not begin with 'mw'E~', after 'environ' if any")
    if "environ" in text and ENVIRON not in said:
        found.append("'environ' is not read 'A~vir'O~'")
    found += [f"no {fragment!r}" for fragment in fragments if fragment not in said]
    return found


def main():
    program = sys.argv[1]
    lines = "".join(f"{field}\t{entry}\n" for field, entry, _ in ROWS)
    texts = subprocess.run([program], input=lines, capture_output=True, text=True,
                           check=True).stdout.split("\0")
    wrong = 0
    for (field, entry, fragments), text in zip(ROWS, texts):
        if not text:
            print(f"{field} of {entry!r}: no text")
            wrong += 1
            continue
        said = phonemes(text)
        found = faults(text, said, fragments)
        if found:
            wrong += 1
            print(f"{field} of {entry!r}: {text!r}\n  said {said!r}\n  " + "\n  ".join(found))
    print(f"{len(ROWS) - wrong} of {len(ROWS)} spoken texts said as written")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
