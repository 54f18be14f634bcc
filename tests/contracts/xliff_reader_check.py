#!/usr/bin/python3
"""Reads the XLIFF export of each language with Debian's translate-toolkit and checks it against the
bundle's tables as translate-toolkit reads them: every key of both tables in order, the English
source, the language's current text, the English comment as the note, and every placeholder
marked as a <ph> element and nowhere else.

Usage: xliff_reader_check.py TARNWELL_WIDGET RESOURCES_FOLDER
"""
import re
import subprocess
import sys
from pathlib import Path

from translate.storage import properties, xliff

NAMESPACE = "{urn:oasis:names:tc:xliff:document:1.2}"
TABLES = ["CapturedOutputs.strings", "Localizable.strings"]
LANGUAGES = ["en", "de", "es", "fr"]
PLACEHOLDER = re.compile(r"%(?:[1-9][0-9]*\$)?(?:lld|@)")


def table(resources, language, name):
    """The (key, text, comment) of each entry of a table, in order; none when it is missing."""
    path = Path(resources) / f"{language}.lproj" / name
    if not path.exists():
        return []
    store = properties.stringsutf8file.parsefile(str(path))
    return [(u.getid(), u.source, u.getnotes()) for u in store.units if not u.isheader() and not u.isblank()]


def comment_text(note):
    """'/* one\\n   two */' as the note of a unit: 'one\\ntwo'."""
    note = note.strip()
    if not note:
        return ""
    lines = note[2:-2].strip().split("\n")
    return "\n".join(line.strip() for line in lines)


def marked_placeholders(element):
    """The placeholders inside <ph> elements of a source or target, and those left in its plain text."""
    inside = [ph.text or "" for ph in element.iter(f"{NAMESPACE}ph")]
    plain = (element.text or "") + "".join(child.tail or "" for child in element)
    return inside, PLACEHOLDER.findall(plain)


def check(widget, resources):
    failures = []
    for language in LANGUAGES:
        exported = subprocess.run(
            [widget, "--bundle", resources, "strings", "export", "--language", language, "--format", "xliff"],
            capture_output=True, check=True).stdout
        store = xliff.xlifffile.parsestring(exported)
        if store.getfilenames() != TABLES:
            failures.append(f"{language}: files {store.getfilenames()}")
        units = [u for u in store.units if not u.isheader()]
        expected = []
        for name in TABLES:
            current = {key: text for key, text, _ in table(resources, language, name)}
            for key, source, note in table(resources, "en", name):
                expected.append((f"{name}\x04{key}", source, current.get(key, ""), comment_text(note)))
        found = [(u.getid(), u.source, u.target or "", u.getnotes()) for u in units]
        if found != expected:
            for want, got in zip(expected, found):
                if want != got:
                    failures.append(f"{language}: expected {want!r}, read {got!r}")
                    break
            if len(found) != len(expected):
                failures.append(f"{language}: {len(found)} units, the tables have {len(expected)} keys")
        placeholders = 0
        for unit in units:
            for part in ("source", "target"):
                element = unit.xmlelement.find(f"{NAMESPACE}{part}")
                if element is None:
                    continue
                inside, plain = marked_placeholders(element)
                text = unit.source if part == "source" else unit.target
                if plain or inside != PLACEHOLDER.findall(text):
                    failures.append(f"{language}: {unit.getid()!r} {part}: marked {inside}, unmarked {plain}")
                placeholders += len(inside)
        print(f"{language}: {len(units)} units, {sum(1 for u in units if u.target)} translated, "
              f"{placeholders} placeholders marked")
    return failures


def main():
    failures = check(sys.argv[1], sys.argv[2])
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
