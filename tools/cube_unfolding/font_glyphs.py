#!/usr/bin/env python3
"""Writes the letter symbols of the cube-unfolding puzzle as SVG outlines of Liberation Serif.

Liberation Serif is free (SIL Open Font License 1.1) and shipped by Debian in fonts-liberation; the
outlines, once drawn as paths, need no font at run time. Run it again after changing the letters:

    /usr/bin/python3 font_glyphs.py /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf \
        packs/tests/icons/liberation_serif
"""

import pathlib
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

# Letters and digits whose every quarter and half turn reads differently. The letters that the program
# draws from its own table (H, I, O, S, X, Z) get their files under those names, so that the folder lists them.
LETTERS = "FGJKLPQR2457"
BUILTIN = ["H_H_V", "I_H_V", "O_H_V", "Z", "X", "S_H"]


def glyph_svg(font, character):
    glyphs = font.getGlyphSet()
    name = font.getBestCmap()[ord(character)]
    bounds = BoundsPen(glyphs)
    glyphs[name].draw(bounds)
    x_min, y_min, x_max, y_max = bounds.bounds
    pen = SVGPathPen(glyphs)
    # Font units grow upwards, SVG units downwards.
    glyphs[name].draw(TransformPen(pen, (1, 0, 0, -1, -x_min, y_max)))
    width, height = x_max - x_min, y_max - y_min
    return (f"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {width} {height}'>"
            f"<path fill='black' d='{pen.getCommands()}'/></svg>\n")


def main():
    font = TTFont(sys.argv[1])
    folder = pathlib.Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    for character in LETTERS:
        (folder / f"{character}.svg").write_text(glyph_svg(font, character))
    for stem in BUILTIN:
        (folder / f"{stem}.svg").write_text(glyph_svg(font, stem[0]))


if __name__ == "__main__":
    main()
