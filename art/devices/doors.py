"""Doors: a frame to stand in a wall, and the leaves that swing or slide in it."""

from toolkit import palette as P
from toolkit.gltf import Node, model
from toolkit.shapes import block, box, cylinder

WIDTH = 1.4  # Of the opening.
HEIGHT = 2.4
POST = 0.16


@model
def door_frame():
    """Stands on its origin, the opening centred on it and facing +z."""
    for side in (-1, 1):
        yield block(POST, HEIGHT + POST, 0.3, P.CHARCOAL, bevel=0.02).at(x=side * (WIDTH + POST) / 2)
    yield box(WIDTH + 2 * POST, POST, 0.3, P.CHARCOAL, bevel=0.02).at(y=HEIGHT + POST / 2)


def leaf(color, width=WIDTH):
    panel = box(width, HEIGHT, 0.07, color, bevel=0.015).at(y=HEIGHT / 2)
    inset = box(width * 0.7, HEIGHT * 0.35, 0.09, P.shade(color, 0.85), bevel=0.01)
    handle = cylinder(0.03, 0.14, P.STEEL, sides=8).turned(x=90).at(x=width * 0.38, y=1.05, z=0.04)
    return panel + inset.at(y=HEIGHT * 0.72) + inset.at(y=HEIGHT * 0.3) + handle + handle.turned(y=180)


@model
def door_leaf():
    """Hinged on its left edge, at the origin: it swings about its own y axis."""
    yield leaf(P.TEAL).at(x=WIDTH / 2)


@model
def door_leaf_locked():
    """The same leaf in the colour of a door that needs a key."""
    yield leaf(P.RED).at(x=WIDTH / 2)


@model
def sliding_door():
    """Centred on its origin; it slides sideways into the wall."""
    glass = box(WIDTH - 0.12, HEIGHT - 0.3, 0.03, P.rgb("#a7d2e6")).at(y=HEIGHT / 2 + 0.08)
    frame = box(WIDTH, HEIGHT, 0.06, P.STEEL, bevel=0.01).at(y=HEIGHT / 2)
    yield frame
    yield Node("Glass", glass.at(z=0.03))


@model
def wall_switch():
    """A plate with a button, its back on the origin, facing +z."""
    yield box(0.22, 0.32, 0.04, P.CREAM, bevel=0.01).at(z=0.02)
    yield Node("Button", cylinder(0.05, 0.04, P.RED, sides=12).turned(x=90).at(z=0.06))
