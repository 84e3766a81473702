#!/usr/bin/env python3
"""Draws the pictures of the two-answer exercise: look-alike panels of a 3 x 3 grid of shapes, each one the
same base panel with two of its cells changed, so that telling two of them apart takes a careful look.
Usage: make_pictures.py <the kind's folder of the test pack> (the pictures go to its images/ folder)."""
import os
import random
import sys

colours = ["#e4572e", "#29335c", "#f3a712", "#4c956c"]
shapes = ["circle", "square", "triangle", "diamond"]
count = 24
side = 240
cell = side // 3

def shape(kind, cx, cy, r, fill):
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
    if kind == "square":
        return f'<rect x="{cx-r}" y="{cy-r}" width="{2*r}" height="{2*r}" fill="{fill}"/>'
    if kind == "triangle":
        return f'<polygon points="{cx},{cy-r} {cx+r},{cy+r} {cx-r},{cy+r}" fill="{fill}"/>'
    return f'<polygon points="{cx},{cy-r} {cx+r},{cy} {cx},{cy+r} {cx-r},{cy}" fill="{fill}"/>'

def svg(cells):
    body = "".join(shape(s, cell // 2 + cell * (i % 3), cell // 2 + cell * (i // 3), 24, c)
                   for i, (s, c) in enumerate(cells))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">'
            f'<rect width="{side}" height="{side}" fill="#ffffff" stroke="#1d2a38" stroke-width="2"/>{body}</svg>\n')

rng = random.Random("two answer pictures")
base = [(rng.choice(shapes), rng.choice(colours)) for _ in range(9)]
made = set()
folder = os.path.join(sys.argv[1], "images")
os.makedirs(folder, exist_ok=True)
number = 0
while number < count:
    cells = list(base)
    for i in rng.sample(range(9), 2):
        cells[i] = (rng.choice([s for s in shapes if s != base[i][0]]), rng.choice(colours))
    if tuple(cells) in made:
        continue
    made.add(tuple(cells))
    number += 1
    with open(os.path.join(folder, "picture%02d.svg" % number), "w") as f:
        f.write(svg(cells))
