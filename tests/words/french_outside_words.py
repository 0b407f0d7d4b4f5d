"""Fails when a front end spells out a French text of its own instead of taking it from words/.

    french_outside_words.py SOURCE_DIR

Reads the string literals of every source, resource, installer and page file of the front ends
(qt/, win32/, web/) and reports each literal that holds a letter beyond ASCII (é, è, ’...) or a
word of the converter's French vocabulary: the words of words/'s own texts, and the little words
that every French sentence has. Comments are not literals. The desktop entry and the AppStream
metainfo keep their own translated fields, which desktops read as files: they are not read here.
"""

import pathlib
import re
import sys

FRONT_ENDS = ("qt", "win32", "web")
C_LIKE = {".cpp", ".h", ".rc", ".js", ".mjs", ".css"}
HASH_COMMENTS = {".nsi", ".nsh", ".cmake", ".txt"}
MARKUP = {".html", ".svg", ".xml", ".manifest"}
JSON = {".json", ".webmanifest"}

# Words that every French sentence is made of, beside those of words/'s own texts.
LITTLE_WORDS = {"le", "la", "les", "de", "des", "du", "et", "ou", "au", "aux", "un", "une", "est",
                "pour", "avec", "sur", "dans", "pas", "moins", "entrée", "touche", "copie"}
# Words of words/'s texts that are also the program's names, a system's or English: ids, file
# and cache names and media types say them too.
NAMES = {"convertisseur", "conversion", "mm", "in", "po", "xx", "yy", "zz", "javascript",
         "windows"}

STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|`(?:\\.|[^`\\])*`', re.S)
C_COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
WORD = re.compile(r"[^\W\d_]+")


def strip_c_comments(text):
    """The text with its comments blanked, strings kept as they are."""
    out, at = [], 0
    for match in re.finditer(STRING.pattern + "|" + C_COMMENT.pattern, text, re.S):
        token = match.group(0)
        out.append(text[at:match.start()])
        out.append(token if token[0] in "\"'`" else " ")
        at = match.end()
    out.append(text[at:])
    return "".join(out)


def literals(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    suffix = path.suffix.lower()
    if suffix in C_LIKE:
        # A header's name is no text of the program's.
        text = re.sub(r"^\s*#\s*include[^\n]*", "", text, flags=re.M)
        found = STRING.finditer(strip_c_comments(text))
        return [re.sub(r"\\[rnt]", " ", m.group(0)[1:-1]) for m in found]
    if suffix in HASH_COMMENTS:
        lines = [re.sub(r"^\s*[;#].*$", "", line) for line in text.splitlines()]
        return [m.group(0)[1:-1] for m in re.finditer(r'"(?:\\.|[^"\\\n])*"', "\n".join(lines))]
    if suffix in MARKUP:
        text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
        values = re.findall(r'=\s*"([^"]*)"|=\s*\'([^\']*)\'', text)
        nodes = re.findall(r">([^<]+)<", text)
        return [a or b for a, b in values] + nodes
    if suffix in JSON:
        return [m.group(0)[1:-1] for m in re.finditer(r'"(?:\\.|[^"\\\n])*"', text)]
    return []


def vocabulary(source):
    words = set(LITTLE_WORDS)
    for path in (source / "words").glob("*.[ch]*"):
        for literal in literals(path):
            words.update(w.lower() for w in WORD.findall(literal))
    return {w for w in words if len(w) > 1} - NAMES


def faults(source):
    french = vocabulary(source)
    for front_end in FRONT_ENDS:
        for path in sorted((source / front_end).rglob("*")):
            if not path.is_file():
                continue
            for literal in literals(path):
                beyond_ascii = [c for c in literal if ord(c) > 0x7F and (c.isalpha() or c == "’")]
                said = [w for w in WORD.findall(literal) if w.lower() in french]
                if beyond_ascii or said:
                    yield f"{path.relative_to(source)}: \"{literal}\""


def main():
    source = pathlib.Path(sys.argv[1])
    found = list(faults(source))
    for fault in found:
        print(f"French text outside words/: {fault}")
    if not (source / "words").is_dir() or len(vocabulary(source)) <= len(LITTLE_WORDS):
        print("words/ holds no texts to compare with")
        return 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
