"""Ground pieces on a 12 m grid. Streets run along z. All are level at y = 0; kerbs are only for show."""

import random

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder, extrude, tile

ROAD = 12
PAVEMENT = 6
PAINT = 0.012  # The height of markings over what they are painted on.
ROAD_PAINT = P.mix(P.WHITE, P.ASPHALT, 0.08)


def paving(width, depth, slab, color, variation=0.025):
    """Square slabs of slightly different shades, with joints between them."""
    chance = random.Random(width * depth)
    columns, rows = round(width / slab), round(depth / slab)
    slabs = (
        tile(slab - 0.035, slab - 0.035, color)
        .painted(P.shade(color, 1 + chance.uniform(-variation, variation)))
        .at((column + 0.5) * slab - width / 2, 0, (row + 0.5) * slab - depth / 2)
        for column in range(columns)
        for row in range(rows)
    )
    return join(tile(width, depth, P.shade(color, 0.84)).at(y=-PAINT), slabs)


def paint(width, depth, color=ROAD_PAINT):
    return tile(width, depth, color).at(y=PAINT)


def kerb(length):
    """Kerbstones along z, with a gutter on their -x side."""
    stones = box(0.3, 0.12, 1.48, P.mix(P.WHITE, P.CONCRETE, 0.45), 0.025).row(round(length / 1.5), z=1.5)
    return stones + paint(0.4, length, P.mix(P.ASPHALT, P.CONCRETE, 0.35)).at(x=-0.35)


def footway(length):
    """A pavement with a band of brick along its kerb, on its -x side."""
    bricks = paving(1.5, length, 0.75, P.mix(P.TERRACOTTA, P.STONE, 0.55), 0.04).at(x=-2.25)
    return join(bricks, paving(4.5, length, 1.5, P.STONE).at(x=0.75), kerb(length).at(x=-PAVEMENT / 2))


def carriageway():
    grate = paint(0.36, 0.8, P.CHARCOAL) + paint(0.3, 0.05, P.SLATE).at(y=PAINT).row(5, z=0.14)
    drain = grate.at(5.65, PAINT, 4.5)
    return join(tile(ROAD, 12, P.ASPHALT), drain.around(2))


def pavements():
    return footway(12).at(x=(ROAD + PAVEMENT) / 2).around(2)


def markings():
    return paint(0.16, 2.2, P.YELLOW).row(3, z=4) + paint(0.12, 12).row(2, x=7.2)


def manhole():
    return cylinder(0.48, PAINT, P.CHARCOAL, 14) + cylinder(0.4, 2 * PAINT, P.SLATE, 14)


@model
def road():
    return carriageway(), markings()


@model
def pavement():
    return footway(12)


@model
def lane():
    """A footpath of flagstones 6 m wide and 12 long, as over the Fields."""
    return paving(6, 12, 1.5, P.mix(P.STONE, P.SAND, 0.4), 0.04)


@model
def street():
    return carriageway(), markings(), pavements()


@model
def street_patched():
    outline = [(-0.09, -1.3), (0.09, -1.3), (0.09, 0.3), (0.38, 0.3), (0, 1.4), (-0.38, 0.3), (-0.09, 0.3)]
    arrow = extrude(outline, PAINT, ROAD_PAINT)
    yield street()
    yield manhole().at(-1.6, 0, -2.5)
    yield arrow.turned(x=90).at(1.8, PAINT, -2).around(2)
    yield tile(1.6, 2.8, P.shade(P.ASPHALT, 0.93)).at(1.5, PAINT / 2, 3.5)


@model
def street_crossing():
    stop_line = paint(5.4, 0.35).at(2.8, 0, -3.2) + paint(0.16, 2.6, P.YELLOW).at(z=-4.7)
    return carriageway(), pavements(), paint(0.6, 3.6).row(9, x=1.2), stop_line.around(2)


@model
def junction():
    edge = kerb(PAVEMENT).at(x=-PAVEMENT / 2)
    corner = paving(PAVEMENT, PAVEMENT, 1.5, P.STONE) + edge + edge.turned(y=-90).at(y=0.002)
    arm = tile(ROAD, PAVEMENT, P.ASPHALT) + paint(0.6, 3.6).row(9, x=1.2)
    return tile(ROAD, ROAD, P.ASPHALT), (corner.at(9, 0, 9) + arm.at(z=9)).around(4), manhole().at(2, 0, 1)


@model
def plaza():
    return paving(12, 12, 1.5, P.mix(P.STONE, P.SAND, 0.3))


@model
def lot():
    bracket = paint(2.4, 0.18, P.YELLOW).at(10, 0, 11.11) + paint(0.18, 2.22, P.YELLOW).at(11.11, 0, 9.91)
    edging = paint(23.6, 0.4, P.SLATE).at(0.2, 0, 11.8)
    return paving(24, 24, 3, P.mix(P.CONCRETE, P.STONE, 0.3), 0.018), (bracket + edging).around(4)


@model
def lawn():
    """48 m of mown grass, just under the other ground pieces so that they can be laid over it."""
    return [tile(48, 3, P.shade(P.GRASS, 1 - 0.045 * (i % 2))).at(0, -0.03, 3 * i - 22.5) for i in range(16)]
