"""Flat capitals for shop signs and road paint. Words that are translated belong in the engine's 3D text."""

import numpy as np

from toolkit.mesh import Mesh, normalized

# A glyph is strokes on a grid 4 wide and 6 high: points are two digits, x and y; commas lift the pen.
GLYPHS = {
    "A": "00 04 16 36 44 40, 02 42",
    "B": "03 33 42 41 30 00 06 36 45 44 33",
    "C": "41 30 10 01 05 16 36 45",
    "D": "00 06 36 45 41 30 00",
    "E": "40 00 06 46, 03 33",
    "F": "00 06 46, 03 33",
    "G": "23 43 41 30 10 01 05 16 36 45",
    "H": "00 06, 40 46, 03 43",
    "I": "20 26, 10 30, 16 36",
    "J": "01 10 30 41 46",
    "K": "00 06, 46 13 40, 03 13",
    "L": "06 00 40",
    "M": "00 06 23 46 40",
    "N": "00 06 40 46",
    "O": "10 01 05 16 36 45 41 30 10",
    "P": "00 06 36 45 44 33 03",
    "Q": "10 01 05 16 36 45 41 30 10, 22 40",
    "R": "00 06 36 45 44 33 03, 23 40",
    "S": "01 10 30 41 42 33 13 04 05 16 36 45",
    "T": "20 26, 06 46",
    "U": "06 01 10 30 41 46",
    "V": "06 20 46",
    "W": "06 10 23 30 46",
    "X": "00 46, 06 40",
    "Y": "06 23 46, 23 20",
    "Z": "06 46 00 40",
    " ": "",
}
ADVANCE = 6.2
PEN_RADIUS = 0.62


def lettering(text, height, color):
    """A line of capitals, centred on the origin and read from +z."""
    faces = []
    for index, letter in enumerate(text):
        corner = np.array([index * ADVANCE - ((len(text) - 1) * ADVANCE + 4) / 2, -3])
        for stroke in GLYPHS[letter].split(","):
            points = [corner + (int(x), int(y)) for x, y in stroke.split()]
            faces += [_stroke(start, end) for start, end in zip(points, points[1:])]
    return Mesh.from_faces(faces, color).scaled(height / 6).turned(y=180)


def _stroke(start, end):
    along = normalized(end - start) * PEN_RADIUS
    left = np.array([-along[1], along[0]])
    overlap = along * (1 if 0 in along else 0.41)  # Just enough to close square and mitred corners.
    start, end = start - overlap, end + overlap
    return [(*point, 0) for point in (start + left, end + left, end - left, start - left)]
