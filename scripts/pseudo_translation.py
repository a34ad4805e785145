#!/usr/bin/python3
"""Pseudo-translates a Qt translation file: every text bracketed, its letters accented and its
vowels doubled (about 40 % longer), placeholders (%1, %n, %L1) and line breaks kept, so a run in
it shows which texts are not translated and what a longer language cuts off or overlaps.

    pseudo_translation.py TEMPLATE.ts OUT.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans(
    "aeiouyAEIOUYcCnNsSzZ",
    "áéíóúýÁÉÍÓÚÝçÇñÑšŠžŽ",
)
VOWELS = set("aeiouAEIOU")
# What must stay as it is: placeholders and escapes.
KEEP = re.compile(r"(%L?\d+|%n|\\n|\n)")


def pseudo(text):
    parts = []
    for piece in KEEP.split(text):
        if not piece:
            continue
        if KEEP.fullmatch(piece):
            parts.append(piece)
            continue
        grown = "".join(c + c if c in VOWELS else c for c in piece)
        parts.append(grown.translate(ACCENTS))
    return "[" + "".join(parts) + "]"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        old = message.find("translation")
        if old is not None:
            message.remove(old)
        translation = ET.SubElement(message, "translation")
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
