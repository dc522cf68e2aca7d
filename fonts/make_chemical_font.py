#!/usr/bin/python3
"""Writes Chemical.ttf, the face "Chemical font2" that shows formula texts.

The face is DejaVu Sans with extra glyphs at single-byte code points: subscript and
superscript digits, superscript Roman numerals I..VIII, superscript plus and minus, a
long bar, a second subscript 6 and a raised dot. Formula texts are code page 1250 bytes,
but whichever single-byte code page picks the characters, the bytes must show the same
shapes, so each special byte gets the new glyph under its code page 1250 character AND
its code page 1252 character. Everything else stays DejaVu Sans.

The new outlines are DejaVu's own digits, plus sign, period and (for the numerals) the
serif capitals I and V of DejaVu Serif, scaled and shifted. They are appended as new
glyphs: an existing glyph keeps its number, so kerning and substitutions that name it
never reach the new shapes.

Needs fontTools (Debian: python3-fonttools).
"""

import argparse
import os
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "Chemical font2"
STYLE = "Regular"
POSTSCRIPT_NAME = "Chemicalfont2"

# Vertical placement and advances on a 2048-unit em; scaled to the base face's em.
DESIGN_EM = 2048
SUB_DIGITS = {0: 0xB1, 1: 0xB2, 2: 0xB3, 3: 0xB4, 4: 0xB5, 5: 0xB6,
              6: 0xB8, 7: 0xB9, 8: 0xBA, 9: 0xBB}
SUP_DIGITS = {0: 0xA5, 1: 0xA6, 2: 0xA7, 3: 0xA8, 4: 0xA9, 5: 0xAA,
              6: 0xAB, 7: 0xAC, 8: 0xAE, 9: 0xB0}
SUB_EXTENT = (-220, 776)
SUP_EXTENT = (730, 1773)
DIGIT_ADVANCE_RANGE = (857, 872)

# byte: (numeral, advance)
ROMAN = {0xBC: ("I", 563), 0xBD: ("II", 563), 0xBE: ("III", 821), 0xBF: ("IV", 868),
         0xC0: ("V", 661), 0xC2: ("VI", 882), 0xC3: ("VII", 1173), 0xC4: ("VIII", 1454)}
ROMAN_EXTENT = (812, 1719)
# The capitals are condensed so that III fits 821 and VIII fits 1454; V is narrower
# still because its serifs spread wider than those of I.
ROMAN_X_SCALE = {"I": 0.42, "V": 0.37}
ROMAN_GAP = 20  # between the serifs of neighbouring letters

PLUS_BYTE, PLUS_EXTENT, PLUS_ADVANCE = 0xC6, (1068, 1499), 444
MINUS_BYTE, MINUS_EXTENT, MINUS_ADVANCE = 0xC7, (1217, 1308), 326
BAR_BYTE, BAR_ADVANCE, BAR_THICKNESS = 0xAD, 1024, 91
SUB_SIX_BYTE = 0xB7
DOT_BYTE = 0xC5

DIGIT_NAMES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]


class FontError(Exception):
    pass


def characters_of(byte):
    """The characters the byte means in code pages 1250 and 1252 (one or two)."""
    chars = []
    for codec in ("cp1250", "cp1252"):
        ch = bytes([byte]).decode(codec)
        if ch not in chars:
            chars.append(ch)
    return chars


def code_page_characters():
    chars = set()
    for codec in ("cp1250", "cp1252"):
        for byte in range(0x20, 0x100):
            if byte == 0x7F:
                continue  # DEL is a control character, not text
            try:
                chars.add(bytes([byte]).decode(codec))
            except UnicodeDecodeError:
                pass  # a hole in the code page
    return chars


class Builder:
    def __init__(self, sans, serif):
        self.font = sans
        self.serif = serif
        self.scale = sans["head"].unitsPerEm / DESIGN_EM
        self.glyphs = sans.getGlyphSet()
        self.serif_glyphs = serif.getGlyphSet()
        self.serif_scale = sans["head"].unitsPerEm / serif["head"].unitsPerEm
        self.cmap = sans.getBestCmap()
        self.serif_cmap = serif.getBestCmap()
        # Decompile every table whose contents depend on the glyph count before it grows.
        for tag in ("glyf", "hmtx", "hhea", "maxp", "post", "cmap", "name", "head"):
            sans[tag]
        self.new_glyphs = {}  # byte -> glyph name
        self.digit_scale = {}  # "subs"/"sups" -> scale of the digit outlines

    def units(self, design_value):
        return design_value * self.scale

    def base_name(self, ch):
        name = self.cmap.get(ord(ch))
        if name is None:
            raise FontError(f"base face has no glyph for U+{ord(ch):04X}")
        return name

    def ink_box(self, glyph_set, name):
        pen = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(pen)
        xs, ys = [], []
        for _, points in pen.value:
            for point in points:
                if point is not None:  # a contour of off-curve points only ends in None
                    xs.append(point[0])
                    ys.append(point[1])
        return min(xs), min(ys), max(xs), max(ys)

    @staticmethod
    def draw_into(pen, glyph_set, name, sx, sy, dx, dy):
        recording = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(recording)
        recording.replay(TransformPen(pen, (sx, 0, 0, sy, dx, dy)))

    @staticmethod
    def rectangle(pen, x0, y0, x1, y1):
        # Clockwise, as TrueType fills outer contours.
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()

    def add_glyph(self, name, pen, advance):
        if name in self.font.getGlyphOrder():
            raise FontError(f"glyph name {name} already taken in the base face")
        glyph = pen.glyph()
        glyf = self.font["glyf"]
        glyph.recalcBounds(glyf)
        order = list(self.font.getGlyphOrder()) + [name]
        self.font.setGlyphOrder(order)
        glyf.glyphOrder = order
        glyf.glyphs[name] = glyph
        lsb = glyph.xMin if glyph.numberOfContours else 0
        self.font["hmtx"].metrics[name] = (round(advance), lsb)
        return name

    def digit_glyphs(self, table, extent, suffix):
        names = [self.base_name(str(d)) for d in range(10)]
        boxes = {n: self.ink_box(self.glyphs, n) for n in names}
        low = min(b[1] for b in boxes.values())
        high = max(b[3] for b in boxes.values())
        lo, hi = self.units(extent[0]), self.units(extent[1])
        s = (hi - lo) / (high - low)
        self.digit_scale[suffix] = s
        for digit, byte in table.items():
            name = names[digit]
            base_advance = self.glyphs[name].width * s
            advance = min(max(base_advance, self.units(DIGIT_ADVANCE_RANGE[0])),
                          self.units(DIGIT_ADVANCE_RANGE[1]))
            pen = TTGlyphPen(None)
            self.draw_into(pen, self.glyphs, name, s, s, (advance - base_advance) / 2, lo - low * s)
            self.new_glyphs[byte] = self.add_glyph(f"chem.{DIGIT_NAMES[digit]}.{suffix}", pen, advance)

    def roman_glyphs(self):
        lo, hi = self.units(ROMAN_EXTENT[0]), self.units(ROMAN_EXTENT[1])
        letters = {}
        for letter in "IV":
            name = self.serif_cmap[ord(letter)]
            x0, y0, x1, y1 = self.ink_box(self.serif_glyphs, name)
            sy = (hi - lo) / (y1 - y0)
            sx = ROMAN_X_SCALE[letter] * self.serif_scale
            letters[letter] = (name, sx, sy, x0, y0, (x1 - x0) * sx)
        gap = self.units(ROMAN_GAP)
        for byte, (numeral, design_advance) in ROMAN.items():
            advance = self.units(design_advance)
            ink = sum(letters[c][5] for c in numeral) + gap * (len(numeral) - 1)
            margin = (advance - ink) / 2
            if margin < self.units(10):
                raise FontError(f"numeral {numeral} does not fit its advance")
            pen = TTGlyphPen(None)
            x = margin
            for c in numeral:
                name, sx, sy, x0, y0, width = letters[c]
                self.draw_into(pen, self.serif_glyphs, name, sx, sy, x - x0 * sx, lo - y0 * sy)
                x += width + gap
            self.new_glyphs[byte] = self.add_glyph(f"chem.roman.{numeral}", pen, advance)

    def sign_glyphs(self):
        # Plus: DejaVu's plus scaled to the height of the table, which gives thin strokes.
        name = self.base_name("+")
        x0, y0, x1, y1 = self.ink_box(self.glyphs, name)
        lo, hi = self.units(PLUS_EXTENT[0]), self.units(PLUS_EXTENT[1])
        s = (hi - lo) / (y1 - y0)
        advance = self.units(PLUS_ADVANCE)
        pen = TTGlyphPen(None)
        self.draw_into(pen, self.glyphs, name, s, s, (advance - (x1 - x0) * s) / 2 - x0 * s, lo - y0 * s)
        self.new_glyphs[PLUS_BYTE] = self.add_glyph("chem.plus.sups", pen, advance)

        # Minus: a short bar as wide as the plus sign's arms, centred in its advance.
        advance = self.units(MINUS_ADVANCE)
        half = min((x1 - x0) * s, advance * 0.84) / 2
        pen = TTGlyphPen(None)
        self.rectangle(pen, round(advance / 2 - half), round(self.units(MINUS_EXTENT[0])),
                       round(advance / 2 + half), round(self.units(MINUS_EXTENT[1])))
        self.new_glyphs[MINUS_BYTE] = self.add_glyph("chem.minus.sups", pen, advance)

        # Long bar at the middle of the digits, running the whole advance so that bars join.
        digit_top = max(self.ink_box(self.glyphs, self.base_name(str(d)))[3] for d in range(10))
        mid = digit_top / 2
        advance = self.units(BAR_ADVANCE)
        half = self.units(BAR_THICKNESS) / 2
        pen = TTGlyphPen(None)
        self.rectangle(pen, 0, round(mid - half), round(advance), round(mid + half))
        self.new_glyphs[BAR_BYTE] = self.add_glyph("chem.bar", pen, advance)

        # Raised dot: the centred period at superscript size, at the height of the plus.
        name = self.base_name("\u00b7")
        x0, y0, x1, y1 = self.ink_box(self.glyphs, name)
        s = self.digit_scale["sups"]
        width = (x1 - x0) * s
        advance = round(width + 2 * self.units(90))
        centre = (self.units(PLUS_EXTENT[0]) + self.units(PLUS_EXTENT[1])) / 2
        pen = TTGlyphPen(None)
        self.draw_into(pen, self.glyphs, name, s, s, (advance - width) / 2 - x0 * s,
                       centre - (y0 + y1) / 2 * s)
        self.new_glyphs[DOT_BYTE] = self.add_glyph("chem.dot.sups", pen, advance)

    def remap(self):
        # The second subscript 6 shows the same outline as the first.
        self.new_glyphs[SUB_SIX_BYTE] = self.new_glyphs[SUB_DIGITS[6]]
        unicode_tables = [t for t in self.font["cmap"].tables if t.isUnicode()]
        if not unicode_tables:
            raise FontError("base face has no Unicode cmap")
        for byte, name in self.new_glyphs.items():
            for ch in characters_of(byte):
                for table in unicode_tables:
                    table.cmap[ord(ch)] = name

    def check_coverage(self):
        special = {ch for byte in self.new_glyphs for ch in characters_of(byte)}
        missing = [f"U+{ord(ch):04X}" for ch in sorted(code_page_characters() - special)
                   if ord(ch) not in self.cmap]
        if missing:
            raise FontError("base face lacks characters of code pages 1250/1252: " + " ".join(missing))

    def rename(self):
        name_table = self.font["name"]
        name_table.names = [n for n in name_table.names if n.nameID not in (16, 17, 21, 22)]
        platforms = {(n.platformID, n.platEncID, n.langID) for n in name_table.names}
        values = {1: FAMILY, 2: STYLE, 3: f"{FAMILY} {STYLE}", 4: FAMILY, 6: POSTSCRIPT_NAME}
        for platform, encoding, language in platforms:
            for name_id, value in values.items():
                name_table.setName(value, name_id, platform, encoding, language)
        # The style is now called Regular, not Book; make the flags say so too.
        os2 = self.font["OS/2"]
        os2.fsSelection = (os2.fsSelection & ~0b1100001) | 0b1000000
        os2.usWeightClass = 400
        self.font["head"].macStyle = 0

    def build(self):
        self.check_coverage()
        self.digit_glyphs(SUB_DIGITS, SUB_EXTENT, "subs")
        self.digit_glyphs(SUP_DIGITS, SUP_EXTENT, "sups")
        self.roman_glyphs()
        self.sign_glyphs()
        self.remap()
        self.rename()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sans", default="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    parser.add_argument("--serif", default="/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args()
    try:
        # No new time stamp: the same inputs give the same file.
        sans = TTFont(args.sans, recalcTimestamp=False)
        serif = TTFont(args.serif, lazy=True)
    except Exception as error:  # fontTools raises many kinds
        print(f"make_chemical_font: cannot read the base faces: {error}", file=sys.stderr)
        return 1
    try:
        Builder(sans, serif).build()
    except FontError as error:
        print(f"make_chemical_font: {args.sans}: {error}", file=sys.stderr)
        return 1
    # Write beside the target and rename, so a failed run leaves no half-written font.
    temporary = args.output + ".tmp"
    sans.save(temporary)
    os.replace(temporary, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
