#!/usr/bin/python3
"""Writes the wheel's glyphs as C++: the outlines of the zodiac signs, the
bodies, the node and the aspects, read from a TrueType font with fontTools.

Usage: glyph_outlines.py FONT.ttf OUTPUT.cpp

Each outline is an SVG path in thousandths of an em, y growing downwards,
with (0, 0) at the middle of the glyph's ink box, so that the wheel can set
any glyph centred on a point at any size. Coordinates are whole numbers:
a thousandth of an em is far below a pixel at the sizes the wheel uses.
"""
import math
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

# The glyph names the wheel asks for, and the characters they are drawn from.
GLYPHS = [
    ("aries", 0x2648), ("taurus", 0x2649), ("gemini", 0x264A), ("cancer", 0x264B),
    ("leo", 0x264C), ("virgo", 0x264D), ("libra", 0x264E), ("scorpio", 0x264F),
    ("sagittarius", 0x2650), ("capricorn", 0x2651), ("aquarius", 0x2652),
    ("pisces", 0x2653),
    ("sun", 0x2609), ("moon", 0x263D), ("mercury", 0x263F), ("venus", 0x2640),
    ("mars", 0x2642), ("jupiter", 0x2643), ("saturn", 0x2644), ("uranus", 0x2645),
    ("neptune", 0x2646), ("pluto", 0x2647), ("mean_node", 0x260A),
    ("conjunction", 0x260C), ("opposition", 0x260D), ("square", 0x25A1),
    ("trine", 0x25B3),
]


def number(value):
    return str(int(round(value)))


def sextile():
    """The sextile, which the font lacks: three bars crossing at 60 degrees,
    as tall as the square is wide."""
    half_length, half_width = 330, 36
    path = []
    for turn in (90, 30, -30):
        a = math.radians(turn)
        along = (math.cos(a), -math.sin(a))
        across = (-along[1], along[0])
        corners = [(s * half_length * along[0] + t * half_width * across[0],
                    s * half_length * along[1] + t * half_width * across[1])
                   for s, t in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
        path.append("M" + " ".join(f"{number(x)} {number(y)}" for x, y in corners) + "Z")
    return ("sextile", 0x26B9, "".join(path),
            2 * (half_length * math.cos(math.radians(30)) + half_width / 2), 2 * half_length)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: glyph_outlines.py FONT.ttf OUTPUT.cpp")
    font = TTFont(sys.argv[1])
    glyph_set = font.getGlyphSet()
    cmap = font.getBestCmap()
    em = font["head"].unitsPerEm
    rows = []
    for name, code in GLYPHS:
        if code not in cmap:
            sys.exit(f"{sys.argv[1]} has no U+{code:04X} for {name}")
        glyph = glyph_set[cmap[code]]
        bounds = BoundsPen(glyph_set)
        glyph.draw(bounds)
        x_min, y_min, x_max, y_max = bounds.bounds
        scale = 1000.0 / em
        centre_x, centre_y = (x_min + x_max) / 2, (y_min + y_max) / 2
        pen = SVGPathPen(glyph_set, ntos=number)
        # Font units, y up, to thousandths of an em, y down, about the ink box's middle.
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, -centre_x * scale, centre_y * scale)))
        rows.append((name, code, pen.getCommands(), (x_max - x_min) * scale,
                     (y_max - y_min) * scale))
    rows.append(sextile())

    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write("// Made by glyph_outlines.py from " + sys.argv[1].rsplit("/", 1)[-1] +
                  " at build time: do not edit.\n")
        out.write('#include "drawing/detail/glyph_outlines.h"\n\n')
        out.write("namespace houses::drawing::detail {\n\n")
        out.write(f"const std::array<GlyphOutline, {len(rows)}> kGlyphOutlines = {{{{\n")
        for name, code, path, width, height in rows:
            out.write(f'    {{"{name}", 0x{code:04X}, {width:.0f}, {height:.0f},\n'
                      f'     "{path}"}},\n')
        out.write("}};\n\n}  // namespace houses::drawing::detail\n")


if __name__ == "__main__":
    main()
