"""A field's barn, for the creatures' field: its long faces are what the spider walks up.

It stands on the origin, 6 m wide along x and 12 m long along z, its walls 4.5 m high under a pitched roof whose ridge
runs along z, 6.5 m up. "Body" is the walls, whose boards and trims stand at most 4 cm proud of them, so that a
climber's probes meet the face itself; "Roof" is the roof alone, a convex prism for its collider.
"""

import math

from toolkit import palette as P
from toolkit.gltf import Node, model
from toolkit.mesh import join
from toolkit.shapes import block, box, extrude, panel

WIDTH = 6
LENGTH = 12
WALL = 4.5
RIDGE = 6.5
OVERHANG = 0.3
BOARDS = P.mix(P.RED, P.BRICK, 0.5)
TRIM = P.WHITE


def doors(width, height):
    """A pair of boarded doors on the +x face, framed and crossed in white."""
    face = WIDTH / 2
    leaves = panel(width, height, P.shade(BOARDS, 0.8)).turned(y=90).at(face + 0.01, height / 2)
    rails = box(0.03, 0.16, width, TRIM).at(face + 0.015, height / 2).row(2, y=height - 0.16)
    stiles = box(0.03, height, 0.16, TRIM).at(face + 0.015, height / 2).row(3, z=width / 2 - 0.08)
    half = width / 2
    tilt = math.degrees(math.atan2(half, height))
    brace = box(0.03, math.hypot(half, height), 0.14, TRIM)
    crosses = join(
        brace.turned(x=sign * tilt).at(face + 0.02, height / 2, side * half / 2) for side in (-1, 1) for sign in (-1, 1)
    )
    return join([leaves, rails, stiles, crosses])


@model
def barn():
    walls = block(WIDTH, WALL, LENGTH, BOARDS).faded(P.shade(BOARDS, 0.85), BOARDS)
    plinth = block(WIDTH + 0.06, 0.35, LENGTH + 0.06, P.STONE)
    corner = block(0.22, WALL, 0.22, TRIM).at(WIDTH / 2 - 0.09, 0, LENGTH / 2 - 0.09).both_sides()
    corners = corner + corner.scaled(1, 1, -1)
    eaves = box(0.06, 0.2, LENGTH, TRIM).at(WIDTH / 2 + 0.01, WALL - 0.1).both_sides()
    gables = extrude([(-WIDTH / 2, WALL), (WIDTH / 2, WALL), (0, RIDGE - 0.2)], LENGTH - 0.02, BOARDS)
    hatch = panel(1.4, 1.2, P.shade(BOARDS, 0.75)).at(0, WALL + 0.5, LENGTH / 2 + 0.01)
    yield Node("Body", join([walls, plinth, corners, eaves, gables, hatch, doors(3.6, 3.2)]))

    outline = [(-WIDTH / 2 - OVERHANG, WALL - 0.15), (WIDTH / 2 + OVERHANG, WALL - 0.15), (0, RIDGE)]
    yield Node("Roof", extrude(outline, LENGTH + 2 * OVERHANG, P.SLATE))
