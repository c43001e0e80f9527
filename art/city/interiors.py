"""Buildings that can be walked into, and their furniture. "Body" is the shell, and its collider."""

import random

from city import facades, roofs
from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.lettering import lettering
from toolkit.mesh import join
from toolkit.shapes import block, box, cylinder, extrude, panel, tile

THICKNESS = 0.3
GLOWING = Material("Glowing", emission=P.LAMPLIGHT)


def pierced_wall(length, height, color, openings=()):
    """A wall along x. Each opening is (centre, width, bottom, top), listed from -x to +x."""
    spans = []
    start = -length / 2
    for centre, width, bottom, top in openings:
        left, right = centre - width / 2, centre + width / 2
        spans += [(start, left, 0, height), (left, right, 0, bottom), (left, right, top, height)]
        start = right
    spans.append((start, length / 2, 0, height))
    return join(block(x1 - x0, y1 - y0, THICKNESS, color).at((x0 + x1) / 2, y0) for x0, x1, y0, y1 in spans if y1 > y0)


def room(width, depth, height, color, front=(), sides=()):
    """Four walls just inside a rectangle, with openings in the front and in both sides."""
    side = pierced_wall(depth - 2 * THICKNESS, height, color, sides).turned(y=90)
    return join(
        pierced_wall(width, height, color, front).at(z=(depth - THICKNESS) / 2),
        pierced_wall(width, height, color).at(z=(THICKNESS - depth) / 2),
        side.row(2, x=width - THICKNESS),
    )


def surround(centre, width, bottom, top, color):
    """The frame of an opening."""
    frame = roofs.rim(width + 0.2, top - bottom + 0.2, THICKNESS + 0.16, 0.14, color)
    return frame.at(y=-THICKNESS / 2 - 0.08).turned(x=90).at(centre, (bottom + top) / 2 - (0 if bottom else 0.04))


@model
def diner():
    front = [(-3.6, 3.2, 0.9, 2.8), (0, 2, 0, 2.8), (3.6, 3.2, 0.9, 2.8)]
    sides = [(-2.6, 3, 0.9, 2.8), (2.6, 3, 0.9, 2.8)]
    yield room(12, 12, 4.2, P.MINT, front, sides)
    yield block(12.6, 0.3, 12.6, P.WHITE).at(y=4.2)
    yield block(7, 1, 0.8, P.RED).at(z=-3.2)
    yield block(7.3, 0.08, 1.1, P.WHITE).at(0, 1, -3.2)

    squares = [(x, z, P.SLATE if (x + z) % 2 else P.WHITE) for x in range(10) for z in range(10)]
    floor = [tile(1.14, 1.14, color).at(1.14 * x - 5.13, 0.015, 1.14 * z - 5.13) for x, z, color in squares]
    stools = cylinder(0.04, 0.7, P.STEEL, 6) + cylinder(0.22, 0.1, P.YELLOW, 10, bevel=0.03).at(y=0.7)
    menu = box(5, 1.3, 0.08, P.CHARCOAL) + lettering("SOUP  PIE  TEA", 0.26, P.WHITE).at(z=0.06)
    dressing = join(
        floor,
        stools.at(z=-2.3).row(6, x=1.15),
        menu.at(0, 2.6, -5.65),
        [surround(*opening, P.WHITE).at(z=5.85) for opening in front],
        [surround(*opening, P.WHITE).turned(y=90).row(2, x=11.7) for opening in sides],
        facades.awning(3.8, P.RED).at(3.6, 3.5, 6).both_sides(),
        facades.fascia("DINER", 3.6, P.RED).scaled(1.7).at(0, 5.2, 5.8),
        roofs.air_conditioner().at(3, 4.5, -2),
    )
    yield Node("Dressing", dressing)
    yield Node("Lamps", box(1.6, 0.08, 0.4, P.LAMPLIGHT).at(y=4.15).row(2, x=5).row(2, z=5), material=GLOWING)


@model
def warehouse():
    doors = [(-5.5, 6, 0, 5), (5.5, 6, 0, 5)]
    wall = P.mix(P.BLUE, P.STEEL, 0.45)
    slope = box(12.9, 0.2, 19, P.STEEL).turned(z=-13).at(6.2, 8.5)
    yield room(24, 18, 7, wall, doors, [(4, 1.6, 0, 2.6)]), slope.both_sides()
    yield extrude([(-12, 7), (12, 7), (0, 9.8)], THICKNESS, P.WHITE).row(2, z=18 - THICKNESS)

    rib = block(0.14, 7, 0.1, P.shade(wall, 0.85))
    hazard = join(block(0.4, 0.5, 0.5, P.BLACK if i % 2 else P.YELLOW).at(y=i * 0.5) for i in range(10))
    shutter = box(6, 0.28, 0.12, P.CONCRETE, 0.03).at(y=4.55).row(3, y=0.3)
    dressing = join(
        tile(23.6, 17.6, P.CONCRETE).at(y=0.015),
        [rib.at(x, 0, 9.03) for x in (-11.5, -10.5, -9.5, -1.5, -0.5, 0.5, 1.5, 9.5, 10.5, 11.5)],
        rib.at(z=-9.03).row(24, x=1),
        rib.turned(y=90).at(12.03, 0, 3).row(11, z=1).both_sides(),
        (hazard.row(2, x=6.2) + shutter).at(5.5, 0, 8.9).both_sides(),
        (panel(6.2, 1.1, P.WHITE) + facades.pane(1.3, 0.85).at(z=0.04).row(4, x=1.5)).at(5.5, 6.05, 9.04).both_sides(),
        box(23.4, 0.35, 0.25, P.ORANGE).at(y=6.8).row(4, z=4.4),
        lettering("DEPOT", 1.1, P.NAVY).at(0, 8, 9.05),
    )
    yield Node("Dressing", dressing)
    yield Node("Lamps", box(2, 0.1, 0.4, P.LAMPLIGHT).at(y=6.55).row(3, x=7).row(2, z=4.4), material=GLOWING)


def legs(width, depth, height, thickness, color):
    return block(thickness, height, thickness, color).row(2, x=width).row(2, z=depth)


@model
def table():
    return legs(1.4, 0.7, 0.72, 0.07, P.DARK_WOOD) + block(1.6, 0.06, 0.9, P.WOOD, 0.015).at(y=0.72)


@model
def chair():
    yield legs(0.38, 0.38, 0.43, 0.04, P.CHARCOAL)
    yield block(0.46, 0.05, 0.46, P.TEAL, 0.015).at(y=0.43)
    yield block(0.04, 0.42, 0.04, P.CHARCOAL).at(0, 0.45, -0.2).row(2, x=0.38)
    yield box(0.46, 0.2, 0.05, P.TEAL, 0.015).at(0, 0.8, -0.18)


@model
def shelves():
    chance = random.Random(4)
    yield legs(2.4, 0.7, 2.4, 0.07, P.BLUE)
    yield box(2.5, 0.07, 0.8, P.ORANGE).at(y=1.15).row(3, y=0.95)
    for y in (0.24, 1.19, 2.14):
        for x in chance.sample((-0.85, -0.28, 0.28, 0.85), 3):
            yield block(0.48, chance.uniform(0.3, 0.6), 0.55, chance.choice((P.WOOD, P.SAND, P.WHITE))).at(x, y)
