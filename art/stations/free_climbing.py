"""The free-climbing walls, studded with holds, and a drainpipe for the city's terraces.

Each wall's climbing face looks along +z with its foot on the origin's line; the holds stand at most 4 cm proud of it,
so that a climber's rays meet the face itself.
"""
import random

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, box, cylinder

HOLD_COLOURS = (P.ORANGE, P.YELLOW, P.TEAL, P.PINK, P.LIME, P.PURPLE)


def holds(width, height, seed, face_z, count_per_square_metre=2.2):
    """Small coloured holds scattered over a face `width` wide and `height` high, looking along +z."""
    chance = random.Random(seed)
    for _ in range(int(width * height * count_per_square_metre)):
        u = chance.uniform(-width / 2 + 0.15, width / 2 - 0.15)
        v = chance.uniform(0.3, height - 0.2)
        size = chance.uniform(0.07, 0.13)
        hold = box(size, size * 0.8, 0.04, chance.choice(HOLD_COLOURS), 0.012)
        yield hold.at(x=u, y=v, z=face_z + 0.02)


def wall_body(width, height, depth, colour):
    """The wall behind its face, with a coping along the top that the climber ends up on."""
    yield block(width, height, depth, colour).at(z=-depth / 2)
    yield block(width + 0.08, 0.12, depth + 0.08, P.CONCRETE, 0.02).at(y=height - 0.12, z=-depth / 2)


@model
def climbing_wall():
    """6 m wide, 3.5 m high and 1.6 m deep, its flat top walkable."""
    yield from wall_body(6, 3.5, 1.6, P.SLATE)
    yield from holds(6, 3.5, 1, 0)


@model
def climbing_wall_tall():
    """4 m wide, 6 m high and 1.2 m deep: too high to climb over without a rest."""
    yield from wall_body(4, 6, 1.2, P.STONE)
    yield from holds(4, 6, 2, 0)


@model
def climbing_block():
    """3 m square and 3 m high, holds on every side, to climb round its corners and over its top."""
    yield from wall_body(3, 3, 3, P.TERRACOTTA)
    yield from holds(3, 3, 3, 0)
    for hold in holds(3, 3, 4, 0):
        yield hold.turned(y=180).at(z=-3)
    for side, seed in ((1, 5), (-1, 6)):
        for hold in holds(3, 3, seed, 0):
            yield hold.turned(y=90 * side).at(x=1.5 * side, z=-1.5)


def edge_holds(width, height, seed):
    """A line of holds just under a wall's coping, for the hands, and footholds scattered a metre and a half below."""
    chance = random.Random(seed)
    spacing = 0.3
    for index in range(int((width - 0.3) / spacing) + 1):
        u = -width / 2 + 0.15 + index * spacing + chance.uniform(-0.04, 0.04)
        size = chance.uniform(0.08, 0.11)
        yield box(size, size * 0.7, 0.04, chance.choice(HOLD_COLOURS), 0.012).at(x=u, y=height - 0.26, z=0.02)
    for _ in range(int(width * 3)):
        u = chance.uniform(-width / 2 + 0.15, width / 2 - 0.15)
        v = chance.uniform(height - 2.0, height - 1.4)
        size = chance.uniform(0.07, 0.1)
        yield box(size, size * 0.8, 0.04, chance.choice(HOLD_COLOURS), 0.012).at(x=u, y=v, z=0.02)


@model
def climbing_ledge_wall():
    """7 m wide, 3.2 m high and 1.6 m deep: its top edge is caught from a jump and climbed along, hands on the coping
    and under it, and over. The coping is flush with the face, so that the hands held on it rest on it as on the face."""
    width, height, depth = 7, 3.2, 1.6
    yield block(width, height - 0.12, depth, P.BRICK).at(z=-depth / 2)
    yield block(width + 0.08, 0.12, depth + 0.04, P.CONCRETE, 0.02).at(y=height - 0.12, z=-(depth + 0.04) / 2)
    yield from edge_holds(width, height, 7)


@model
def drainpipe():
    """A downpipe 10.8 m high, 0.1 m across, held 0.08 m off a wall behind it, on -z, by a bracket every 1.2 m."""
    yield cylinder(0.05, 10.8, P.CHARCOAL, 10).at(z=0.08)
    yield cylinder(0.07, 0.3, P.CHARCOAL, 10).at(y=0.05, z=0.08)
    for height in range(1, 9):
        yield box(0.14, 0.05, 0.1, P.STEEL).at(y=height * 1.2, z=0.04)
