"""The south side of the city: the bank, the car park with its roof deck, the showroom and the tower with a helipad.
Each faces +z, with its origin on the ground in the middle of its plan. "Body" is the shell, and its collider."""

from city import facades, roofs
from city.interiors import GLOWING, THICKNESS, pierced_wall, surround
from toolkit import palette as P
from toolkit.gltf import Node, model
from toolkit.lettering import lettering
from toolkit.mesh import join
from toolkit.shapes import block, box, cylinder, panel, profile, sphere, tile

BANK_WIDTH, BANK_DEPTH, BANK_HEIGHT = 20, 12, 6
BANK_FRONT = [(-6.5, 3.4, 1, 4.2), (0, 2.8, 0, 3.6), (6.5, 3.4, 1, 4.2)]
BANK_BACK = [(6.5, 2.2, 0, 2.9)]  # The way out to the yard behind.
BANK_SIDES = [(-3, 2.4, 1.2, 4.2), (3, 2.4, 1.2, 4.2)]
BANK_STONE = P.mix(P.CREAM, P.STONE, 0.5)
MARBLE = P.mix(P.WHITE, P.STONE, 0.35)


def chequer(width, depth, size, first, second):
    columns, rows = round(width / size), round(depth / size)
    return join(
        tile(size, size, first if (column + row) % 2 else second).at(
            (column + 0.5) * size - width / 2, 0.015, (row + 0.5) * size - depth / 2
        )
        for column in range(columns)
        for row in range(rows)
    )


def vault_door():
    wheel = cylinder(0.5, 0.12, P.CHARCOAL, 12).turned(x=90).at(z=0.32)
    spokes = box(1.3, 0.1, 0.1, P.CHARCOAL).at(z=0.36).turned(z=60).around(1)
    bolts = cylinder(0.08, 0.1, P.YELLOW, 6).turned(x=90).at(1.25, 0, 0.28)
    return join(
        cylinder(1.7, 0.2, P.SLATE, 20).turned(x=90).at(z=0.1),
        cylinder(1.5, 0.3, P.STEEL, 20).turned(x=90).at(z=0.15),
        wheel,
        spokes,
        spokes.turned(z=60),
        spokes.turned(z=120),
        join(bolts.turned(z=30 * index) for index in range(12)),
    )


@model
def bank():
    side = pierced_wall(BANK_DEPTH - 2 * THICKNESS, BANK_HEIGHT, BANK_STONE, BANK_SIDES).turned(y=90)
    yield pierced_wall(BANK_WIDTH, BANK_HEIGHT, BANK_STONE, BANK_FRONT).at(z=(BANK_DEPTH - THICKNESS) / 2)
    yield pierced_wall(BANK_WIDTH, BANK_HEIGHT, BANK_STONE, BANK_BACK).at(z=(THICKNESS - BANK_DEPTH) / 2)
    yield side.row(2, x=BANK_WIDTH - THICKNESS)
    yield block(BANK_WIDTH + 0.8, 0.5, BANK_DEPTH + 0.8, P.STONE).at(y=BANK_HEIGHT)

    # The counter, with a gap in the middle to go round it; it is waist high, so it is cover.
    for x in (-5, 5):
        yield block(7, 1.1, 0.7, P.DARK_WOOD).at(x, 0, -1.6)
        yield block(7.2, 0.08, 0.9, MARBLE).at(x, 1.1, -1.6)
    yield block(0.8, 5, 0.8, MARBLE).at(0, 0, 2).row(2, x=9)

    # The portico over the front door.
    columns = cylinder(0.38, BANK_HEIGHT, P.WHITE, 12, top=0.32) + block(1, 0.3, 1, P.STONE)
    yield columns.at(z=BANK_DEPTH / 2 + 2.2).row(4, x=4.4)
    yield block(15, 0.9, 3.2, P.STONE).at(0, BANK_HEIGHT, BANK_DEPTH / 2 + 1.5)

    # The plinth runs round the outside of the walls, open at the doors: the hall's floor is the ground's.
    doors = [opening for opening in BANK_FRONT if opening[2] == 0]
    plinth_stone = P.shade(BANK_STONE, 0.8)
    plinth_side = pierced_wall(BANK_DEPTH - 0.3, 0.6, plinth_stone).turned(y=90)
    plinth = join(
        pierced_wall(BANK_WIDTH + 0.3, 0.6, plinth_stone, doors).at(z=BANK_DEPTH / 2),
        pierced_wall(BANK_WIDTH + 0.3, 0.6, plinth_stone, BANK_BACK).at(z=-BANK_DEPTH / 2),
        plinth_side.row(2, x=BANK_WIDTH),
    )
    screen = join(
        facades.pane(1.5, 0.9).at(z=0.1).row(4, x=1.7),
        block(7, 0.06, 0.06, P.YELLOW).at(0, 0.45, 0.1),
    )
    dressing = join(
        chequer(BANK_WIDTH - 0.6, BANK_DEPTH - 0.6, 1, MARBLE, P.SLATE),
        tile(3.2, 1.6, P.RED).at(0, 0.03, BANK_DEPTH / 2 - 1.2),
        screen.at(-5, 1.6, -1.6),
        screen.at(5, 1.6, -1.6),
        vault_door().at(-5.5, 2, -BANK_DEPTH / 2 + THICKNESS),
        panel(5.6, 1.2, P.NAVY).at(0, 4.4, -BANK_DEPTH / 2 + THICKNESS + 0.02),
        lettering("SAVINGS", 0.5, P.YELLOW).at(0, 4.4, -BANK_DEPTH / 2 + THICKNESS + 0.05),
        [surround(*opening, P.WHITE).at(z=BANK_DEPTH / 2 - THICKNESS / 2) for opening in BANK_FRONT],
        [surround(*opening, P.WHITE).at(z=THICKNESS / 2 - BANK_DEPTH / 2) for opening in BANK_BACK],
        [facades.pane(2.4, 3).turned(y=90 * side).at(side * (BANK_WIDTH / 2 + 0.02), 2.7, z)
         for side in (-1, 1) for z in (-3, 3)],
        plinth,
        block(BANK_WIDTH + 1, 0.3, BANK_DEPTH + 1, P.WHITE).at(y=BANK_HEIGHT + 0.5),
        panel(9, 1.1, P.NAVY).at(0, BANK_HEIGHT + 0.45, BANK_DEPTH / 2 + 3.12),
        lettering("CITY BANK", 0.7, P.YELLOW).at(0, BANK_HEIGHT + 0.45, BANK_DEPTH / 2 + 3.16),
        roofs.air_conditioner().at(-6, BANK_HEIGHT + 0.5, -3),
        roofs.air_conditioner().at(6, BANK_HEIGHT + 0.5, -3),
    )
    yield Node("Dressing", dressing)
    lamps = box(1.8, 0.08, 0.5, P.LAMPLIGHT).at(y=BANK_HEIGHT - 0.05).row(3, x=6).row(2, z=6)
    yield Node("Lamps", lamps, material=GLOWING)


DECK_WIDTH, DECK_DEPTH, DECK_HEIGHT = 20, 20, 4
RAMP_LENGTH, RAMP_WIDTH = 18, 6
CAR_PARK_GREY = P.mix(P.CONCRETE, P.SAND, 0.2)


@model
def car_park():
    """A one-storey car park whose roof is a deck for cars, reached by a ramp that rises from +z."""
    yield block(DECK_WIDTH, 0.4, DECK_DEPTH, CAR_PARK_GREY).at(y=DECK_HEIGHT - 0.4)
    for x in (-8.5, 0, 8.5):
        for z in (-8.5, 0, 8.5):
            yield block(0.6, DECK_HEIGHT - 0.4, 0.6, CAR_PARK_GREY).at(x, 0, z)

    # The parapet, open where the ramp comes up.
    opening = RAMP_WIDTH / 2
    yield block(DECK_WIDTH, 1, 0.3, CAR_PARK_GREY).at(0, DECK_HEIGHT, 0.15 - DECK_DEPTH / 2)
    yield block(0.3, 1, DECK_DEPTH, CAR_PARK_GREY).at(0, DECK_HEIGHT, 0).row(2, x=DECK_WIDTH - 0.3)
    piece = DECK_WIDTH / 2 - opening
    yield block(piece, 1, 0.3, CAR_PARK_GREY).at(0, DECK_HEIGHT, DECK_DEPTH / 2 - 0.15).row(2, x=piece + 2 * opening)

    slope = [(-RAMP_LENGTH / 2, 0), (RAMP_LENGTH / 2, 0), (RAMP_LENGTH / 2, DECK_HEIGHT)]
    ramp = profile(slope, RAMP_WIDTH, CAR_PARK_GREY).turned(y=180)
    yield ramp.at(z=DECK_DEPTH / 2 + RAMP_LENGTH / 2)

    kerb = profile([(-RAMP_LENGTH / 2, 0), (RAMP_LENGTH / 2, 0), (RAMP_LENGTH / 2, DECK_HEIGHT + 0.4),
                    (-RAMP_LENGTH / 2, 0.4)], 0.3, P.YELLOW).turned(y=180)
    dressing = join(
        kerb.at(0, 0, DECK_DEPTH / 2 + RAMP_LENGTH / 2).row(2, x=RAMP_WIDTH + 0.3),
        tile(0.15, 4.5, P.WHITE).at(0, DECK_HEIGHT + 0.01, -6.5).row(7, x=2.6),
        tile(0.15, 4.5, P.WHITE).at(0, DECK_HEIGHT + 0.01, 5.5).row(2, x=2.6).at(x=-6.5),
        tile(0.15, 4.5, P.WHITE).at(0, DECK_HEIGHT + 0.01, 5.5).row(2, x=2.6).at(x=6.5),
        tile(1.2, 3, P.YELLOW).at(0, DECK_HEIGHT + 0.012, 0),
        panel(6, 1.1, P.BLUE).at(-6.5, DECK_HEIGHT + 0.5, DECK_DEPTH / 2 + 0.02),
        lettering("CAR PARK", 0.6, P.WHITE).at(-6.5, DECK_HEIGHT + 0.5, DECK_DEPTH / 2 + 0.05),
        tile(DECK_WIDTH - 0.6, DECK_DEPTH - 0.6, P.shade(P.CONCRETE, 0.8)).at(y=0.01),
    )
    yield Node("Dressing", dressing)
    lamps = cylinder(0.08, 3, P.CHARCOAL, 6) + box(0.8, 0.12, 0.3, P.LAMPLIGHT).at(y=3)
    yield Node("Lamps", lamps.at(0, DECK_HEIGHT, -9.4).row(3, x=9), material=GLOWING)


SHOWROOM_WIDTH, SHOWROOM_DEPTH, SHOWROOM_HEIGHT = 16, 12, 5
SHOWROOM_FRONT = [(0, 10, 0, 4)]  # Glazed in the level that crashes through it.


@model
def showroom():
    """A car dealer's hall, open at the front for its glass."""
    wall = P.mix(P.SKY, P.WHITE, 0.35)
    side = pierced_wall(SHOWROOM_DEPTH - 2 * THICKNESS, SHOWROOM_HEIGHT, wall).turned(y=90)
    yield pierced_wall(SHOWROOM_WIDTH, SHOWROOM_HEIGHT, wall, SHOWROOM_FRONT).at(z=(SHOWROOM_DEPTH - THICKNESS) / 2)
    yield pierced_wall(SHOWROOM_WIDTH, SHOWROOM_HEIGHT, wall).at(z=(THICKNESS - SHOWROOM_DEPTH) / 2)
    yield side.row(2, x=SHOWROOM_WIDTH - THICKNESS)
    yield block(SHOWROOM_WIDTH + 0.6, 0.4, SHOWROOM_DEPTH + 0.6, P.WHITE).at(y=SHOWROOM_HEIGHT)
    yield block(3, 0.5, 3, P.CHARCOAL).at(-4, 0, -2.5)

    dressing = join(
        chequer(SHOWROOM_WIDTH - 0.6, SHOWROOM_DEPTH - 0.6, 1.5, P.WHITE, P.mix(P.WHITE, P.SKY, 0.3)),
        surround(*SHOWROOM_FRONT[0], P.NAVY).at(z=SHOWROOM_DEPTH / 2 - THICKNESS / 2),
        panel(10, 1, P.NAVY).at(0, SHOWROOM_HEIGHT - 0.3, SHOWROOM_DEPTH / 2 + 0.02),
        lettering("MOTORS", 0.7, P.YELLOW).at(0, SHOWROOM_HEIGHT - 0.3, SHOWROOM_DEPTH / 2 + 0.05),
        tile(2.4, 1.2, P.RED).at(4, 0.03, -3),
        roofs.air_conditioner().at(4, SHOWROOM_HEIGHT + 0.4, -2),
    )
    yield Node("Dressing", dressing)
    yield Node("Lamps", box(2, 0.08, 0.4, P.LAMPLIGHT).at(y=SHOWROOM_HEIGHT - 0.05).row(3, x=5), material=GLOWING)


TOWER_SIZE, TOWER_HEIGHT = 12, 14


@model
def tower():
    """An office block whose flat roof is a helipad."""
    storeys = 4
    glazing = facades.pane(10.6, 1.9).at(0, 4.6, TOWER_SIZE / 2 + 0.04).row(storeys, y=2.8)
    fins = block(0.16, TOWER_HEIGHT - 3.2, 0.3, P.WHITE).at(0, 3.2, TOWER_SIZE / 2 + 0.1).row(6, x=10.6 / 5)
    yield block(TOWER_SIZE, TOWER_HEIGHT, TOWER_SIZE, P.mix(P.NAVY, P.STONE, 0.6)), join(glazing, fins).around(4)
    yield block(TOWER_SIZE + 0.6, 0.4, TOWER_SIZE + 0.6, P.ORANGE).at(y=3)
    yield facades.door(P.ORANGE).at(z=TOWER_SIZE / 2 + 0.05)

    pad = cylinder(4.6, 0.05, P.CHARCOAL, 24) + cylinder(4.3, 0.06, P.YELLOW, 24) + cylinder(4.1, 0.07, P.CHARCOAL, 24)
    letter = join(block(0.5, 0.02, 3, P.WHITE).row(2, x=1.7), block(1.7, 0.02, 0.5, P.WHITE))
    dressing = join(
        pad.at(y=TOWER_HEIGHT),
        letter.at(y=TOWER_HEIGHT + 0.07),
        roofs.rim(TOWER_SIZE, TOWER_SIZE, 0.5, 0.25, P.ORANGE).at(y=TOWER_HEIGHT),
    )
    yield Node("Dressing", dressing)
    lights = cylinder(0.15, 0.2, P.LAMPLIGHT, 6).at(4.8, TOWER_HEIGHT, 0).turned(y=45).around(4)
    yield Node("Lamps", lights, material=GLOWING)


@model
def cash_bag():
    """A canvas sack of notes, tied at the neck: what the robbers came for."""
    canvas = P.mix(P.OLIVE, P.SAND, 0.45)
    yield sphere(0.34, canvas, 12, 7).scaled(1, 0.82, 1).at(y=0.29)
    yield cylinder(0.1, 0.16, canvas, 8).at(y=0.52)
    yield cylinder(0.12, 0.05, P.RED, 8).at(y=0.56)
    yield sphere(0.14, canvas, 8, 5).scaled(1, 0.6, 1).at(y=0.7)
    yield panel(0.3, 0.16, P.WHITE).at(0, 0.34, 0.345)
    yield lettering("CASH", 0.09, P.GREEN).at(0, 0.34, 0.35)
