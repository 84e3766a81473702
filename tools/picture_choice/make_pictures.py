#!/usr/bin/env python3
"""Draws the picture-choice sets of the test pack: per question a 3 x 3 grid with its last cell missing
(shapes by row, colours by column; the advanced set also grows the shapes) and eight answer pictures,
the right one at the letter of the set's key. Usage: make_pictures.py <the kind's folder of the test pack>"""
import os
import random
import sys

keys = {
 "1_normal1": "DECGABHFDCEGBHAFCDAHBAGEDGCFAEDBHGCFHADEBFGGADCFHECGADFHBECDAGFHBCHEDAFBCGEADHBCFEGGDHCBEAGFHDECBAGD",
 "2_normal2": "DFBEHAGFCEAHCBGDEBAHGECFBDAFDGHGBGDGBEACFHBCFHEGCDEAFHACBEFCHDDBCFGADHCEBAFDGCAHBEGADGCFHDBAFCHBDABG",
 "3_advanced": "GBCAHCFAHEACFDEBGCHAFDBEGAEHCHBFADGECGAHFCAEHFBGADEGFBHDAFCH",
}
assert len(keys["1_normal1"]) == 100 and len(keys["2_normal2"]) == 100 and len(keys["3_advanced"]) == 60
colours = ["#e4572e", "#29335c", "#f3a712", "#669bbc", "#4c956c", "#8e44ad"]
shapes = ["circle", "square", "triangle", "diamond", "cross"]
def shape(kind, cx, cy, r, fill):
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
    if kind == "square":
        return f'<rect x="{cx-r}" y="{cy-r}" width="{2*r}" height="{2*r}" fill="{fill}"/>'
    if kind == "triangle":
        return f'<polygon points="{cx},{cy-r} {cx+r},{cy+r} {cx-r},{cy+r}" fill="{fill}"/>'
    if kind == "diamond":
        return f'<polygon points="{cx},{cy-r} {cx+r},{cy} {cx},{cy+r} {cx-r},{cy}" fill="{fill}"/>'
    t = r // 3
    return (f'<polygon points="{cx-t},{cy-r} {cx+t},{cy-r} {cx+t},{cy-t} {cx+r},{cy-t} {cx+r},{cy+t} {cx+t},{cy+t} '
            f'{cx+t},{cy+r} {cx-t},{cy+r} {cx-t},{cy+t} {cx-r},{cy+t} {cx-r},{cy-t} {cx-t},{cy-t}" fill="{fill}"/>')
def svg(side, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">'
            f'<rect width="{side}" height="{side}" fill="#ffffff" stroke="#1d2a38" stroke-width="2"/>{body}</svg>\n')
root = sys.argv[1]
for name, letters in keys.items():
    folder = os.path.join(root, name)
    os.makedirs(folder, exist_ok=True)
    advanced = name.startswith("3")
    for number, key in enumerate(letters, 1):
        rng = random.Random(f"{name}/{number}")
        rows = rng.sample(shapes, 3)
        cols = rng.sample(colours, 3)
        # The advanced set also grows the shapes along the rows.
        sizes = [18, 26, 34] if advanced else [28, 28, 28]
        body = []
        for r in range(3):
            for c in range(3):
                cx, cy = 60 + 120 * c, 60 + 120 * r
                if r == 2 and c == 2:
                    body.append(f'<text x="{cx}" y="{cy + 16}" font-size="48" font-family="sans-serif" '
                                f'text-anchor="middle" fill="#1d2a38">?</text>')
                else:
                    body.append(shape(rows[r], cx, cy, sizes[c], cols[c]))
        base = os.path.join(folder, "Q%03d" % number)
        with open(base + "_.svg", "w") as f:
            f.write(svg(360, "".join(body)))
        right = (rows[2], cols[2], sizes[2])
        decoys = [(s, c, z) for s in shapes for c in colours for z in sorted(set(sizes)) if (s, c, z) != right]
        rng.shuffle(decoys)
        for letter in "ABCDEFGH":
            s, c, z = right if letter == key else decoys.pop()
            with open(base + letter + ".svg", "w") as f:
                f.write(svg(120, shape(s, 60, 60, z * 40 // 34 if advanced else 34, c)))
