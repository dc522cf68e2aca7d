#!/usr/bin/python3
"""Checks the Czech typography of a Markdown text, outside code:

- a one-letter preposition or conjunction (k, s, v, z, o, u, a, i) is followed by a non-breaking space and
  never ends a line, so that it does not stand alone at the end of a printed line;
- a number is separated from "%" by a non-breaking space ("80 %");
- quotation marks are the Czech „…“, never "…" or “…”;
- a dash between words is an en dash (" – "), and so is a range of numbers ("2–4").

Prints each fault as FILE:LINE: what, and exits with 1 when there is one. With --oprav it first puts the
non-breaking spaces and the dashes in (quotation marks need a human) and rewrites the file.
"""

import re
import sys

NBSP = "\u00a0"
JEDNOPISMENNA = "ksvzouaiKSVZOUAI"
# The one-letter word stands after the start of the line, a blank or an opening bracket or quotation mark.
PRED = r"(?:(?<=^)|(?<=[ \u00a0(„*]))"
JEDNOPISMENNE_S_MEZEROU = re.compile(PRED + r"([" + JEDNOPISMENNA + r"]) +(?=\S)")
JEDNOPISMENNE_NA_KONCI = re.compile(PRED + r"([" + JEDNOPISMENNA + r"])\s*$")
PROCENTO = re.compile(r"(\d)( ?)%")
POMLCKA = re.compile(r"(?<=\S) - (?=\S)")
ROZSAH = re.compile(r"(?<![\w.])(\d+)-(\d+)(?![\w.])")


def bez_kodu(radek):
    """The line with its inline code filled with "X", so that positions stay and code counts as a word."""
    return re.sub(r"`[^`]*`", lambda m: "X" * len(m.group(0)), radek)


def radky_textu(radky):
    """(number, line) of the lines that are text, not code blocks."""
    v_bloku = False
    predchozi_prazdny = True
    for cislo, radek in enumerate(radky, 1):
        if radek.lstrip().startswith("```"):
            v_bloku = not v_bloku
            continue
        odsazeny_kod = radek.startswith("    ") and predchozi_prazdny and not radek.lstrip()[:2] in ("- ", "1.")
        if radek.strip():
            predchozi_prazdny = odsazeny_kod and predchozi_prazdny
        else:
            predchozi_prazdny = True
        if v_bloku or odsazeny_kod:
            continue
        yield cislo, radek


def oprav(radek):
    """The line with the non-breaking spaces and dashes put in; inline code stays as it is."""
    kod = re.findall(r"`[^`]*`", radek)
    text = re.sub(r"`[^`]*`", "\0", radek)
    text = oprav_text(text)
    for usek in kod:
        text = text.replace("\0", usek, 1)
    return text


def oprav_text(text):
    for _ in range(2):  # "a v ..." needs two passes, the second word's lookbehind sees the first's NBSP
        text = JEDNOPISMENNE_S_MEZEROU.sub(lambda m: m.group(1) + NBSP, text)
    text = PROCENTO.sub(lambda m: m.group(1) + NBSP + "%", text)
    text = POMLCKA.sub(" – ", text)
    text = ROZSAH.sub(lambda m: m.group(1) + "–" + m.group(2), text)
    return text


def chyby(radky):
    for cislo, radek in radky_textu(radky):
        text = bez_kodu(radek.rstrip("\n"))
        for m in JEDNOPISMENNE_S_MEZEROU.finditer(text):
            yield cislo, f"after „{m.group(1)}“ a non-breaking space"
        m = JEDNOPISMENNE_NA_KONCI.search(text)
        if m and not text.lstrip().startswith("|"):
            yield cislo, f"„{m.group(1)}“ ends the line; join it to the next word with a non-breaking space"
        for m in PROCENTO.finditer(text):
            if m.group(2) != NBSP:
                yield cislo, "a non-breaking space before „%“"
        if '"' in text:
            yield cislo, 'straight quotation marks "…"; Czech ones are „…“'
        if "”" in text:
            yield cislo, "English quotation mark „”“; Czech ones are „…“"
        if POMLCKA.search(text):
            yield cislo, "a hyphen between words; a dash is „–“"
        if ROZSAH.search(text):
            yield cislo, "a hyphen in a range of numbers; it is „–“"


def main():
    argumenty = sys.argv[1:]
    opravit = "--oprav" in argumenty
    soubory = [a for a in argumenty if a != "--oprav"]
    nalezeno = 0
    for soubor in soubory:
        with open(soubor, encoding="utf-8") as f:
            radky = f.readlines()
        if opravit:
            kod = {cislo for cislo, _ in radky_textu(radky)}
            radky = [oprav(r) if i in kod else r for i, r in enumerate(radky, 1)]
            with open(soubor, "w", encoding="utf-8") as f:
                f.writelines(radky)
        for cislo, co in chyby(radky):
            print(f"{soubor}:{cislo}: {co}")
            nalezeno += 1
    return 1 if nalezeno else 0


if __name__ == "__main__":
    sys.exit(main())
