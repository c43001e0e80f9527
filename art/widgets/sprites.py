"""The shapes that the widget theme is made of, under textures/ui/.

They are white, so that the templates give them their colours, and have two texels to a canvas unit, so
that they stay sharp on a 1440p screen. Each is drawn from its signed distance, in texels.
"""

import io

import numpy as np
from PIL import Image

SIZE = 64
CENTRE = SIZE / 2

# From the middle of the picture, y up.
X, Y = np.meshgrid(np.arange(SIZE) + 0.5 - CENTRE, CENTRE - np.arange(SIZE) - 0.5)


def rounded_box(radius, inset=0):
    """Slice it with a border of at least radius + inset."""
    straight = CENTRE - inset - radius
    dx, dy = abs(X) - straight, abs(Y) - straight
    return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius


def outline(distance, width):
    """A band along the inside of a shape's edge."""
    return abs(distance + width / 2) - width / 2


def stroke(points, width):
    """A line through the points, with round ends and joints."""
    nearest = np.inf
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        along = np.clip(((X - ax) * dx + (Y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        nearest = np.minimum(nearest, np.hypot(X - ax - along * dx, Y - ay - along * dy))
    return nearest - width / 2


def encode(distance):
    pixels = np.full((SIZE, SIZE, 4), 255, np.uint8)
    pixels[..., 3] = np.round(255 * np.clip(0.5 - distance, 0, 1))
    file = io.BytesIO()
    Image.fromarray(pixels).save(file, "PNG")
    return file.getvalue()


SHAPES = {
    "rounded": rounded_box(24),
    "rounded_outline": outline(rounded_box(24), 6),
    "rounded_hairline": outline(rounded_box(24), 2),
    "circle": rounded_box(31, inset=1),
    "ring": outline(rounded_box(31, inset=1), 4),
    "check": stroke([(-19, 0), (-6, -13), (19, 15)], 10),
    "chevron": stroke([(-19, 9), (0, -10), (19, 9)], 9),
}


def build(output):
    for name, distance in SHAPES.items():
        output.write(f"textures/ui/{name}.png", encode(distance))
