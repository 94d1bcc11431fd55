#!/usr/bin/env python3
"""Fills the translations of translations/tarvelo_<lang>.ts from tables of texts.

    fill-translations.py TABLE_FOLDER [LANG...]

TABLE_FOLDER holds <lang>.tsv: one text a line, tab-separated: the English source (a line break
written as \\n), its translation, a note. In a translation, " ## " comes before a shorter form of
the same text (Qt's length variants) and " || " between plural forms, in Qt's order for the
language. A message is filled only where its translation is empty or unfinished, so a translation
already finished in the .ts file stays as it is; the messages the tables have no text for are
listed at the end, still unfinished, to be translated in the .ts file itself.

In a language written right to left, each placeholder that stands for a number, a key, a file
name or an e-mail address, and a ratio "%1 : %2", is wrapped in a left-to-right isolate, so that
a number keeps its sign and a ratio its order in the sentence; a placeholder for a sentence or a
reason in the language itself is left as it is.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
RIGHT_TO_LEFT = {"ar"}
LEFT_TO_RIGHT_ISOLATE = "\u2066"
POP_DIRECTIONAL_ISOLATE = "\u2069"
LENGTH_VARIANT = " ## "
PLURAL_FORM = " || "


def read_table(path):
    table = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        columns = line.split("\t")
        if len(columns) < 2:
            continue
        source = columns[0].replace("\\n", "\n")
        table[source] = columns[1].replace("\\n", "\n")
    return table


# The placeholders that stand for texts in the user's language, by source.
TEXT_PLACEHOLDERS = {
    "%1.": {"%1"},
    "%1 %2": {"%1", "%2"},
    "%1: %2.": {"%1", "%2"},
    "%1 menu": {"%1"},
    "Tarvelo could not save the picture as %1: %2.": {"%2"},
    "Tarvelo could not print the picture to %1: %2.": {"%2"},
}


def isolated(source, text):
    """Each placeholder of a number or a name, or a ratio of two, in a left-to-right isolate."""
    if LEFT_TO_RIGHT_ISOLATE in text:
        return text
    texts = TEXT_PLACEHOLDERS.get(source, set())

    def wrap(found):
        if found.group(0) in texts:
            return found.group(0)
        return LEFT_TO_RIGHT_ISOLATE + found.group(0) + POP_DIRECTIONAL_ISOLATE

    return re.sub(r"%(?:\d|n)(?: : %\d)?", wrap, text)


def looked_up(table, source):
    """The table's translation of the source, also where the table ends it with a line break."""
    for key in (source, source + "\n"):
        if key in table:
            return table[key].rstrip("\n") if key != source else table[key]
    return None


def fill_message(message, translation, language):
    source = message.findtext("source") or ""
    element = message.find("translation")
    numerus = message.get("numerus") == "yes"
    if element is None:
        element = ElementTree.SubElement(message, "translation")
    texts = [form.text for form in element.iter("numerusform")] + [
        variant.text for variant in element.iter("lengthvariant")] + [element.text]
    if element.get("type") != "unfinished" and any(texts):
        return False
    if language in RIGHT_TO_LEFT:
        translation = isolated(source, translation)
    for child in list(element):
        element.remove(child)
    element.text = None
    if numerus:
        forms = translation.split(PLURAL_FORM)
        for form in forms:
            ElementTree.SubElement(element, "numerusform").text = form
    else:
        variants = translation.split(LENGTH_VARIANT)
        if len(variants) > 1:
            element.set("variants", "yes")
            for variant in variants:
                ElementTree.SubElement(element, "lengthvariant").text = variant
        else:
            element.text = translation
    element.attrib.pop("type", None)
    return True


def fill(language, table):
    path = ROOT / "translations" / f"tarvelo_{language}.ts"
    tree = ElementTree.parse(path)
    filled = 0
    missing = []
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = looked_up(table, source)
        if translation is None:
            element = message.find("translation")
            if element is not None and element.get("type") == "unfinished":
                missing.append(source)
            continue
        if fill_message(message, translation, language):
            filled += 1
    if filled == 0:
        # Nothing to write: the file stays as lupdate wrote it.
        print(f"{language}: 0 filled")
        for source in missing:
            print(f"  still unfinished: {source!r}")
        return
    ElementTree.indent(tree, space="    ")
    body = ElementTree.tostring(tree.getroot(), encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                    encoding="utf-8")
    print(f"{language}: {filled} filled")
    for source in missing:
        print(f"  still unfinished: {source!r}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    languages = sys.argv[2:] or [path.stem for path in sorted(folder.glob("*.tsv"))]
    for language in languages:
        fill(language, read_table(folder / f"{language}.tsv"))


if __name__ == "__main__":
    main()
