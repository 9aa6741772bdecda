#!/usr/bin/python3
"""What lrelease and msgfmt let through, checked in the game's catalogues: Qt Linguist's .ts files
and the .po files of the menu entry and the AppStream file.

check_catalogues.py --lrelease LRELEASE --metainfo METAINFO.xml.in CATALOGUE...

- Every translated message, and each of its plural forms, holds exactly the numbered places of
  its source, each once: a translation that drops or repeats %3 tells a player the wrong cell.
  %n stands in every form where the source has it, except in a form that serves the count one
  or two alone ("نقلتان", two moves), which may say the number in words.
- French puts a no-break space (U+00A0 or U+202F) before ":", ";", "?" and "!".
- Japanese and Chinese use their own full-width marks, never ASCII ",", ":", ";" or ".".
- Arabic, Persian and Hebrew begin every paragraph of the AppStream text with a letter of their
  own script, so that a software centre lays it out right to left.

A mark between two Latin letters or digits is inside a name ("io.github", "6.4") and is left
alone, and so is the ";" that separates the words of a search-word list ("puzzle;sliding;").
Prints one line for each fault and exits 1 if there is any."""
import argparse
import gettext
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

NUMBERED = re.compile(r"%L?([1-9][0-9]?)")
COUNT = re.compile(r"%L?n")
NO_BREAK = "\u00a0\u202f"
FRENCH_MARKS = ":;?!"
ASCII_MARKS = ",:;."
CJK = ("ja", "zh_CN", "zh_TW")
SCRIPTS = {"ar": "ARABIC", "fa": "ARABIC", "he": "HEBREW"}


class Message:
    """One message of a catalogue: its source, its context, its translated forms (one, or one a
    plural form) and, for a plural message, the numbers each form serves."""

    def __init__(self, source, forms, plural):
        self.source, self.forms, self.plural = source, forms, plural


# Qt's plural rules, as lrelease writes them into a .qm file and QTranslator runs them: each
# rule a chain of comparisons of n (or n % 10, n % 100, n's leading thousands), and the first
# rule that holds picks the form.
EQ, LT, LEQ, BETWEEN = 1, 2, 3, 4
NOT, MOD_10, MOD_100, LEAD_1000 = 0x08, 0x10, 0x20, 0x40
AND, OR, NEWRULE = 0xFD, 0xFE, 0xFF
QM_MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
QM_NUMERUS_RULES = 0x88


def qm_rules(path):
    with open(path, "rb") as qm:
        data = qm.read()
    if not data.startswith(QM_MAGIC):
        raise ValueError("%s is not a .qm file" % path)
    at = len(QM_MAGIC)
    while at + 5 <= len(data):
        tag, length = data[at], int.from_bytes(data[at + 1:at + 5], "big")
        if tag == QM_NUMERUS_RULES:
            return data[at + 5:at + 5 + length]
        at += 5 + length
    return b""


def qt_form(n, rules):
    """The plural form that Qt picks for n under rules."""
    form, i = 0, 0
    if not rules:
        return 0
    while True:
        any_holds = False
        while True:
            all_hold = True
            while True:
                opcode, right = rules[i], rules[i + 1]
                i += 2
                left = n
                if opcode & MOD_10:
                    left %= 10
                elif opcode & MOD_100:
                    left %= 100
                elif opcode & LEAD_1000:
                    while left >= 1000:
                        left //= 1000
                op = opcode & 7
                if op == EQ:
                    holds = left == right
                elif op == LT:
                    holds = left < right
                elif op == LEQ:
                    holds = left <= right
                else:
                    holds = right <= left <= rules[i]
                    i += 1
                if opcode & NOT:
                    holds = not holds
                all_hold = all_hold and holds
                if i == len(rules) or rules[i] != AND:
                    break
                i += 1
            any_holds = any_holds or all_hold
            if i == len(rules) or rules[i] != OR:
                break
            i += 1
        if any_holds or i == len(rules):
            return form + (0 if any_holds else 1)
        form += 1
        i += 1


def served(pick, forms):
    """The counts up to 1000 that each of forms plural forms serves, as pick(n) chooses."""
    numbers = [set() for _ in range(forms)]
    for n in range(1001):
        form = pick(n)
        if 0 <= form < forms:
            numbers[form].add(n)
    return numbers


def read_ts(path, lrelease):
    root = ET.parse(path).getroot()
    language = root.get("language", "")
    messages = []
    plural_numbers = None
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("vanished", "obsolete"):
            continue
        source = message.findtext("source") or ""
        if message.get("numerus") == "yes":
            forms = [form.text or "" for form in translation.findall("numerusform")]
            if plural_numbers is None:
                plural_numbers = ts_plural_numbers(path, lrelease)
            messages.append(Message(source, forms, plural_numbers))
        else:
            messages.append(Message(source, [translation.text or ""], None))
    return language, messages


def ts_plural_numbers(path, lrelease):
    with tempfile.TemporaryDirectory() as scratch:
        qm = os.path.join(scratch, "out.qm")
        subprocess.run([lrelease, "-silent", path, "-qm", qm], check=True,
                       stdout=subprocess.DEVNULL)
        rules = qm_rules(qm)
    return served(lambda n: qt_form(n, rules), 8)


PO_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
PO_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def po_entries(path):
    """Each entry of a .po file as a dictionary from keyword ("msgid", "msgstr[1]") to text,
    and whether it is fuzzy."""
    entry, key, fuzzy = {}, None, False
    with open(path, encoding="utf-8") as po:
        lines = po.read().splitlines() + [""]
    for line in lines:
        if not line.strip() or line.startswith("#"):
            if not line.strip() and entry:
                yield entry, fuzzy
                entry, key, fuzzy = {}, None, False
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            continue
        keyword = re.match(r"^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s", line)
        if keyword:
            key = keyword.group(1)
            entry[key] = ""
        text = PO_STRING.search(line)
        if key and text:
            entry[key] += re.sub(r"\\(.)", lambda m: PO_ESCAPES.get(m.group(1), m.group(1)),
                                 text.group(1))


def read_po(path):
    language, messages, plural_numbers = "", [], None
    for entry, fuzzy in po_entries(path):
        if entry.get("msgid") == "":
            header = entry.get("msgstr", "")
            found = re.search(r"^Language: *(\S+)", header, re.M)
            language = found.group(1) if found else ""
            rule = re.search(r"^Plural-Forms:.*plural=([^;\n]+)", header, re.M)
            if rule:
                plural_numbers = served(gettext.c2py(rule.group(1)), 8)
            continue
        if fuzzy or "msgid" not in entry:
            continue
        if "msgid_plural" in entry:
            forms = [entry[key] for key in sorted(
                (k for k in entry if k.startswith("msgstr[")),
                key=lambda k: int(k[7:-1]))]
            messages.append(Message(entry["msgid_plural"], forms, plural_numbers))
        else:
            messages.append(Message(entry["msgid"], [entry.get("msgstr", "")], None))
    return language, messages


def placeholder_faults(message):
    wanted = sorted(NUMBERED.findall(message.source), key=int)
    count_in_source = bool(COUNT.search(message.source))
    for index, form in enumerate(message.forms):
        if not form:
            continue
        got = sorted(NUMBERED.findall(form), key=int)
        where = "form %d" % index if message.plural else "the translation"
        if got != sorted(set(wanted), key=int):
            yield "%s holds %s, not %s" % (
                where, " ".join("%" + n for n in got) or "no numbered place",
                " ".join("%" + n for n in sorted(set(wanted), key=int)) or "none")
        counts = len(COUNT.findall(form))
        if not count_in_source:
            if counts:
                yield "%s has %%n, which its source has not" % where
            continue
        if counts > 1:
            yield "%s has %%n %d times" % (where, counts)
        elif counts == 0:
            numbers = message.plural[index] if message.plural else None
            if not numbers or not numbers <= {1, 2}:
                yield "%s leaves out %%n, though it serves %s" % (
                    where, describe(numbers) if numbers else "every count")


def describe(numbers):
    shown = sorted(numbers)[:6]
    return "the counts " + ", ".join(map(str, shown)) + (", ..." if len(numbers) > 6 else "")


def is_word_list(source):
    """A search-word list, "puzzle;sliding;blocks;", whose ";" separates its words."""
    return source.endswith(";") and "; " not in source and ". " not in source


def marks_outside_names(text, marks, source):
    """Each (index, mark) of marks in text that is neither inside a name nor a list's
    separator."""
    word_list = is_word_list(source)
    for i, char in enumerate(text):
        if char not in marks:
            continue
        before = text[i - 1] if i else ""
        after = text[i + 1] if i + 1 < len(text) else ""
        if before.isascii() and before.isalnum() and after.isascii() and after.isalnum():
            continue
        if char == ";" and word_list and not after.isspace():
            continue
        yield i, char


def typography_faults(language, message):
    for form in message.forms:
        if language == "fr":
            for i, mark in marks_outside_names(form, FRENCH_MARKS, message.source):
                if i == 0 or form[i - 1] not in NO_BREAK:
                    yield "no no-break space before \"%s\" in \"%s\"" % (mark, excerpt(form, i))
        if language in CJK:
            for i, mark in marks_outside_names(form, ASCII_MARKS, message.source):
                yield "ASCII \"%s\" in \"%s\"" % (mark, excerpt(form, i))


def excerpt(text, i):
    return text[max(0, i - 12):i + 12].replace("\n", " ")


def appstream_paragraphs(metainfo):
    """The texts of the AppStream file's description paragraphs, as xgettext extracts them."""
    root = ET.parse(metainfo).getroot()
    return {" ".join("".join(paragraph.itertext()).split())
            for description in root.iter("description") for tag in ("p", "li")
            for paragraph in description.iter(tag)}


def script_faults(language, messages, paragraphs):
    script = SCRIPTS.get(language)
    if not script:
        return
    found = {m.source: m.forms[0] for m in messages if m.source in paragraphs}
    for paragraph in sorted(paragraphs):
        text = found.get(paragraph, "").lstrip()
        if not text:
            yield "no translation of the AppStream paragraph \"%s...\"" % paragraph[:40]
            continue
        first = text[0]
        if not (unicodedata.category(first).startswith("L") and
                unicodedata.name(first, "").startswith(script)):
            yield "the AppStream paragraph begins with \"%s\", not a letter of the %s script" % (
                text[:20], script.lower())


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lrelease", required=True, help="Qt's lrelease, for the plural rules")
    parser.add_argument("--metainfo", required=True, help="the AppStream file's template")
    parser.add_argument("catalogues", nargs="+", help=".ts and .po files")
    args = parser.parse_args()
    paragraphs = appstream_paragraphs(args.metainfo)
    faults = 0
    for path in args.catalogues:
        if path.endswith(".po"):
            language, messages = read_po(path)
            found = list(script_faults(language, messages, paragraphs))
        else:
            language, messages = read_ts(path, args.lrelease)
            found = []
        for message in messages:
            for fault in placeholder_faults(message):
                found.append("\"%s\": %s" % (message.source, fault))
            for fault in typography_faults(language, message):
                found.append("\"%s\": %s" % (message.source[:40], fault))
        for fault in found:
            print("%s: %s" % (path, fault))
        faults += len(found)
    print("%d catalogues checked, %d faults" % (len(args.catalogues), faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
