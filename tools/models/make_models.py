#!/usr/bin/env python3
"""Writes the low-polygon models of the 3D tests into the test pack.

The point-of-view solids are prisms over asymmetric outlines, so that a turn of the table shows. The models
of the three-dimension rotations test are put together from boxes and wedges, with a texture of their own
whose regions differ, so that every face of a turn shows which way it went; each is sized and placed for
the camera of its row in the kind's model table. Run from the root of the sources:

    python3 tools/models/make_models.py
"""

import os
import struct
import zlib

PACK = os.path.join("packs", "tests", "tests")
POINT_OF_VIEW = os.path.join(PACK, "dfaa6d2b-3d09-46bc-8c80-a3a2866cf885")
ROTATIONS = os.path.join(PACK, "646e44a5-a810-442d-a22e-c85c9c1acf03")


class Model:
    """Triangles with normals and texture coordinates, written as OBJ faces."""

    def __init__(self):
        self.positions = []
        self.uvs = []
        self.normals = []
        self.faces = []

    def quad(self, corners, normal, uv_box):
        u0, v0, u1, v1 = uv_box
        base = len(self.positions)
        self.positions.extend(corners)
        self.uvs.extend([(u0, v0), (u1, v0), (u1, v1), (u0, v1)])
        self.normals.append(normal)
        n = len(self.normals)
        self.faces.append([(base + 1, base + 1, n), (base + 2, base + 2, n), (base + 3, base + 3, n)])
        self.faces.append([(base + 1, base + 1, n), (base + 3, base + 3, n), (base + 4, base + 4, n)])

    def triangle(self, corners, normal, uv_box):
        u0, v0, u1, v1 = uv_box
        base = len(self.positions)
        self.positions.extend(corners)
        self.uvs.extend([(u0, v0), (u1, v0), (u0, v1)])
        self.normals.append(normal)
        n = len(self.normals)
        self.faces.append([(base + 1, base + 1, n), (base + 2, base + 2, n), (base + 3, base + 3, n)])

    def box(self, lo, hi, tile):
        """An axis-aligned box; tile picks the row of the texture, each face a column of it."""
        x0, y0, z0 = lo
        x1, y1, z1 = hi
        row = tile / 4.0

        def cell(column):
            return (column / 6.0, row, (column + 1) / 6.0, row + 0.25)

        self.quad([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], (0, 0, 1), cell(0))
        self.quad([(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)], (0, 1, 0), cell(1))
        self.quad([(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)], (0, 0, -1), cell(2))
        self.quad([(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)], (-1, 0, 0), cell(3))
        self.quad([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0, -1, 0), cell(4))
        self.quad([(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)], (1, 0, 0), cell(5))

    def prism(self, outline, height):
        """The outline (counter-clockwise in x, z seen from above) raised from y = 0 to height."""
        count = len(outline)
        for i in range(1, count - 1):
            a, b, c = outline[0], outline[i], outline[i + 1]
            self.triangle([(a[0], height, a[1]), (c[0], height, c[1]), (b[0], height, b[1])], (0, 1, 0),
                          (0, 0, 0.5, 0.5))
            self.triangle([(a[0], 0, a[1]), (b[0], 0, b[1]), (c[0], 0, c[1])], (0, -1, 0), (0, 0, 0.5, 0.5))
        for i in range(count):
            a, b = outline[i], outline[(i + 1) % count]
            dx, dz = b[0] - a[0], b[1] - a[1]
            length = (dx * dx + dz * dz) ** 0.5
            normal = (dz / length, 0, -dx / length)
            self.quad([(a[0], 0, a[1]), (b[0], 0, b[1]), (b[0], height, b[1]), (a[0], height, a[1])], normal,
                      (0, 0, 1, 1))

    def scaled(self, factor, offset=(0, 0, 0)):
        self.positions = [tuple(p[i] * factor + offset[i] for i in range(3)) for p in self.positions]
        return self

    def write(self, path, material_library, material):
        with open(path, "w", encoding="ascii", newline="\n") as out:
            out.write("# Made by tools/models/make_models.py\n")
            if material_library:
                out.write("mtllib %s\n" % material_library)
            out.write("o %s\n" % os.path.splitext(os.path.basename(path))[0])
            for p in self.positions:
                out.write("v %.6g %.6g %.6g\n" % p)
            for uv in self.uvs:
                out.write("vt %.6g %.6g\n" % uv)
            for n in self.normals:
                out.write("vn %.6g %.6g %.6g\n" % n)
            if material:
                out.write("usemtl %s\n" % material)
            for face in self.faces:
                out.write("f " + " ".join("%d/%d/%d" % corner for corner in face) + "\n")


def write_png(path, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def texture(path, colours):
    """Six columns (one per box face) in four rows (one per part), each column lighter than the last, with a
    dark stripe along the top of each cell so that a cell's turn shows."""
    size = 96

    def pixel(x, y):
        column, row = x * 6 // size, y * 4 // size
        r, g, b = colours[row % len(colours)]
        shade = 0.55 + 0.09 * column
        if (y * 4) % size < size // 12:
            shade *= 0.45
        return (min(255, int(r * shade)), min(255, int(g * shade)), min(255, int(b * shade)))

    write_png(path, size, size, pixel)


def material_file(path, name, texture_name):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("# Made by tools/models/make_models.py\n")
        out.write("newmtl %s\nKa 1 1 1\nKd 1 1 1\nKs 0 0 0\nmap_Kd %s\n" % (name, texture_name))


def rotation_model(name, model, colours, texture_name=None, material_texture=None):
    texture_name = texture_name or name + ".png"
    material_file(os.path.join(ROTATIONS, name + ".mtl"), name, material_texture or texture_name)
    model.write(os.path.join(ROTATIONS, name + ".obj"), name + ".mtl", name)
    return texture_name


def airliner():
    m = Model()
    m.box((-0.5, -0.5, -4), (0.5, 0.5, 3), 0)           # fuselage, nose toward +z
    m.box((-0.3, -0.3, 3), (0.3, 0.25, 3.8), 0)         # nose, drooping
    m.box((-4.5, -0.15, -0.5), (4.5, 0.05, 1), 1)       # wings
    m.box((-1.6, -0.1, -3.9), (1.6, 0.05, -3.2), 1)     # tailplane
    m.box((-0.08, 0.5, -4), (0.08, 2, -3.1), 2)         # fin, up only
    m.box((1.4, -0.75, 0), (2, -0.2, 1.2), 3)           # right engine
    m.box((-2.6, -0.75, -0.2), (-2, -0.2, 1), 3)        # left engine, farther out
    return m.scaled(70)


def sedan():
    m = Model()
    m.box((-0.9, 0.25, -2.2), (0.9, 0.8, 2.2), 0)       # body, front toward +z
    m.box((-0.8, 0.8, -1.5), (0.8, 1.35, 0.6), 1)       # cabin, set back
    for x in (-1.0, 0.75):
        for z in (-1.4, 1.3):
            m.box((x, 0, z - 0.35), (x + 0.25, 0.5, z + 0.35), 2)
    m.box((0.45, 0.8, 1.9), (0.8, 0.9, 2.1), 3)         # one mirror-less light on the right
    return m.scaled(0.02, (0, -0.0085, 0))


def chair(broken=False):
    m = Model()
    m.box((-0.5, 1.0, -0.5), (0.5, 1.15, 0.5), 0)      # seat
    for x, z in ((-0.45, -0.45), (0.35, -0.45), (-0.45, 0.35), (0.35, 0.35)):
        low = 0.3 if broken and (x, z) == (0.35, 0.35) else 0
        m.box((x, low, z), (x + 0.1, 1.0, z + 0.1), 1)
    m.box((-0.5, 1.15, -0.5), (0.5, 2.4, -0.38), 2)    # back rest
    m.box((0.4, 1.15, -0.38), (0.5, 1.6, 0.4), 3)      # one arm rest, on the right
    if not broken:
        m.box((-0.3, 0.35, -0.45), (0.3, 0.42, -0.35), 3)
    return m


def taxi():
    m = sedan()
    m.positions = [((p[0]) / 0.02, (p[1] + 0.0085) / 0.02, p[2] / 0.02) for p in m.positions]
    m.box((-0.3, 1.35, -0.5), (0.3, 1.6, -0.2), 3)      # roof sign
    return m.scaled(90, (0, -60, 87))


def solid(name, outline, height):
    m = Model()
    m.prism(outline, height)
    m.write(os.path.join(POINT_OF_VIEW, name + ".obj"), None, None)


def main():
    os.makedirs(POINT_OF_VIEW, exist_ok=True)
    os.makedirs(ROTATIONS, exist_ok=True)
    solid("ell", [(0, 0), (3, 0), (3, 1), (1, 1), (1, 2.5), (0, 2.5)], 1.5)
    solid("ramp_step", [(0, 0), (2, 0), (2, 0.8), (1.2, 0.8), (1.2, 2), (0, 2)], 2.5)
    solid("arrow", [(0, 0.6), (2, 0.6), (2, 0), (3, 1), (2, 2), (2, 1.4), (0, 1.4)], 1)
    solid("tee", [(0, 0), (3, 0), (3, 0.8), (1.9, 0.8), (1.9, 2.2), (1.1, 2.2), (1.1, 0.8), (0, 0.8)], 1.8)

    texture(os.path.join(ROTATIONS, "Airliner.png"), [(235, 235, 245), (90, 120, 200), (200, 40, 40), (60, 60, 70)])
    rotation_model("Airliner", airliner(), None)
    texture(os.path.join(ROTATIONS, "Sedan.png"), [(40, 110, 200), (180, 200, 230), (30, 30, 30), (250, 220, 60)])
    rotation_model("Sedan", sedan(), None)
    texture(os.path.join(ROTATIONS, "Chair.png"), [(160, 100, 50), (120, 70, 30), (200, 150, 90), (90, 140, 60)])
    rotation_model("Chair", chair().scaled(1, (0, 0.1, 0)), None)
    # The material names its texture inside a folder of the modeller's machine: the file-name part is read.
    texture(os.path.join(ROTATIONS, "Rotting_Chair_Dark.png"), [(70, 50, 30), (50, 40, 25), (90, 70, 45), (40, 60, 30)])
    texture(os.path.join(ROTATIONS, "Rotting_Chair_Light.png"),
            [(200, 180, 140), (180, 160, 120), (230, 210, 170), (160, 190, 140)])
    for variant in ("Dark", "Light"):
        os.replace(os.path.join(ROTATIONS, "Rotting_Chair_%s.png" % variant),
                   os.path.join(ROTATIONS, "Rotting_Chair_%s.jpg" % variant))
    rotation_model("Rotting_Chair", chair(broken=True).scaled(500, (0, -600, 0)), None,
                   texture_name="Rotting_Chair.jpg", material_texture="textures\\Rotting_Chair.jpg")
    texture(os.path.join(ROTATIONS, "Taxi.png"), [(250, 200, 20), (40, 40, 40), (20, 20, 20), (240, 240, 240)])
    rotation_model("Taxi", taxi(), None)
    # The three axis pictures of the rotation labels.
    for axis, colour in (("x", (210, 50, 50)), ("y", (50, 170, 60)), ("z", (50, 90, 210))):
        write_png(os.path.join(ROTATIONS, axis + ".png"), 48, 48, axis_pixel(axis, colour))


def axis_pixel(axis, colour):
    """The axis a turn goes about, as the view shows it, for the right-hand rule: x pointing left (the turns
    of axis 0 go about -X), y up, z toward the viewer as a ring around a dot."""

    def pixel(x, y):
        cx, cy = x - 24, y - 24
        on = False
        if axis == "x":
            on = (abs(cy) < 3 and -14 < cx < 18) or (-22 < cx <= -14 and abs(cy) < 22 + cx)
        elif axis == "y":
            on = (abs(cx) < 3 and -14 < cy < 18) or (-22 < cy <= -14 and abs(cx) < 22 + cy)
        else:
            r = (cx * cx + cy * cy) ** 0.5
            on = 13 < r < 18 or r < 5
        return colour if on else (255, 255, 255)

    return pixel


if __name__ == "__main__":
    main()
