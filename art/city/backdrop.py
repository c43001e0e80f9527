"""What is seen beyond a level and never reached."""

import random

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.mesh import join
from toolkit.shapes import block, cylinder, extrude, panel, sphere, tile

CLADDINGS = (P.WHITE, P.SKY, P.STONE, P.CREAM, P.STEEL, P.GLASS, P.ROSE)
HARBOUR = P.rgb("#2f6f8f")  # The tint of the docks' own water.
HOUSE_WALLS = (P.CREAM, P.WHITE, P.ROSE, P.SAND, P.MINT, P.SKY, P.STONE)
HOUSE_ROOFS = (P.TERRACOTTA, P.BRICK, P.SLATE, P.CHARCOAL)
SUBURB_STEP = 16  # Metres between the plots of the low streets round the city.
AVENUE_Z = -27  # The avenue that crosses the city from west to east, and runs on out of it both ways.


def tower(chance):
    width, height = chance.uniform(16, 28), chance.uniform(35, 70) * chance.choice((1, 1, 1.6))
    wall = chance.choice(CLADDINGS)
    glass = P.mix(P.DARK_GLASS, wall, 0.4)
    if chance.random() < 0.5:
        windows = panel(width - 3, 2.2, glass).row(int(height / 4.5) - 1, y=4.5)
    else:
        windows = panel(1.8, height - 6, glass).row(int(width / 3.6), x=3.4)
    crown = chance.uniform(3, 10)
    return join(
        block(width, height, width, wall),
        windows.at(0, height / 2, width / 2 + 0.3).around(4),
        block(width * 0.6, crown, width * 0.6, P.shade(wall, 0.9)).at(y=height),
        cylinder(0.5, chance.choice((1, 1, 16)), P.WHITE, 4, top=0.15).at(y=height + crown),
    )


def house(chance):
    """A detached house of two or three storeys under a pitched roof, seen only from afar."""
    width, depth = chance.uniform(7, 11), chance.uniform(6.5, 9)
    storeys = chance.choice((2, 2, 3))
    height = 2.9 * storeys
    rise = chance.uniform(2, 3.2)
    wall = chance.choice(HOUSE_WALLS)
    glass = P.mix(P.DARK_GLASS, wall, 0.3)
    windows = panel(width - 2.4, 1.1, glass).row(storeys, y=2.9).at(0, 1.6 + 1.45 * (storeys - 1), depth / 2 + 0.05)
    roof = extrude([(-width / 2 - 0.4, 0), (width / 2 + 0.4, 0), (0, rise)], depth + 0.6, chance.choice(HOUSE_ROOFS))
    return join(block(width, height, depth, wall), windows, windows.turned(y=180), roof.at(y=height))


def suburb_tree(chance, pine=False):
    if pine or chance.random() < 0.5:
        crown = cylinder(chance.uniform(1.8, 2.6), chance.uniform(6, 9), P.PINE, 6, top=0).at(y=1)
    else:
        radius = chance.uniform(2.2, 3.2)
        crown = sphere(radius, chance.choice((P.LEAF, P.LIME, P.OLIVE)), 6, 4).at(y=radius + 1.6)
    return join(cylinder(0.3, 2, P.BARK, 4), crown)


def suburb(chance):
    """Low streets of houses among trees between the city's edge and the towers, so that a view out over the edge
    meets a town rather than an empty field. Nothing stands within 8 m of the edge."""
    for side in (-1, 1):
        # The avenue on out, between pavements and under trees, to the towers.
        middle = side * 96
        yield tile(68, 21, P.STONE).at(middle, -0.59, AVENUE_Z)
        yield tile(68, 12, P.ASPHALT).at(middle, -0.58, AVENUE_Z)
        for x in range(66, 127, SUBURB_STEP):
            for verge in (-12.5, 12.5):
                yield suburb_tree(chance).at(side * x, -0.7, AVENUE_Z + verge)
    for x in range(-120, 121, SUBURB_STEP):
        for z in range(-120, 121, SUBURB_STEP):
            at_sea = x > 52 and z > -24
            on_avenue = abs(z - AVENUE_Z) < 14
            if max(abs(x), abs(z)) < 72 or at_sea or on_avenue:
                continue
            if chance.random() < 0.7:
                turn = chance.choice((0, 90, 180, 270)) + chance.uniform(-4, 4)
                yield house(chance).turned(y=turn).at(x + chance.uniform(-1, 1), -0.7, z)
                # A slim tree in a corner of the garden, clear of the house.
                corner = (chance.choice((-7, 7)), chance.choice((-7, 7)))
                yield suburb_tree(chance, pine=True).at(x + corner[0], -0.7, z + corner[1])
            else:
                for _ in range(3):
                    yield suburb_tree(chance).at(x + chance.uniform(-6, 6), -0.7, z + chance.uniform(-6, 6))


@model
def skyline():
    """Towers around a clearing 200 m wide and 580 m long, with hills behind them."""
    chance = random.Random(11)
    yield cylinder(900, 0.1, P.GRASS, 16).at(y=-0.4)
    for x in range(-195, 196, 39):
        for z in range(-390, 391, 39):
            outside = abs(x) > 110 or abs(z) > 300
            if outside and chance.random() < 0.5:
                yield tower(chance).at(x + chance.uniform(-5, 5), -0.3, z + chance.uniform(-5, 5))
    for index in range(20):
        hill = sphere(1, P.PINE, 9, 6).roughened(0.08, index).scaled(170, chance.uniform(60, 130), 130)
        yield hill.faded(P.PINE, P.GRASS).at(z=chance.uniform(560, 660)).turned(y=18 * index)


@model
def city_skyline():
    """Towers round a square city 120 m wide, none within 130 m of its middle, on grass that runs out to the haze, with
    low streets of houses between; east of the docks the harbour opens out instead."""
    chance = random.Random(23)
    # Below the harbour water, which lies at y = -0.3 along the city's east edge from z = -15 north.
    yield cylinder(260, 0.1, P.GRASS, 16).at(y=-0.7)
    yield tile(200, 275, HARBOUR).at(160, -0.31, 122.5)
    yield from suburb(random.Random(31))
    for x in range(-200, 201, 40):
        for z in range(-200, 201, 40):
            at_sea = x > 50 and z > -30
            if max(abs(x), abs(z)) > 130 and not at_sea and chance.random() < 0.45:
                yield tower(chance).at(x + chance.uniform(-6, 6), -0.3, z + chance.uniform(-6, 6))
