"""Buildings. Each faces +z, with its origin on the ground in the middle of its plan."""

import random
from dataclasses import dataclass

from city import facades, roofs
from toolkit import palette as P
from toolkit.gltf import model
from toolkit.lettering import lettering
from toolkit.mesh import join
from toolkit.shapes import block, box, cylinder, extrude, panel, rod, sphere

GROUND_FLOOR = 4.4
STOREY = 3.2
BAY = 3
PASSAGE = 6  # The way through the town hall.
WINDOW = (1.3, 1.8)


@dataclass
class Building:
    wall: tuple
    accent: tuple
    storeys: int  # Above the ground floor.
    shop: str = ""
    dressing: tuple = (facades.lintel,)  # Pieces to choose from for each column of front windows.
    tiles: tuple = None  # The colour of a pitched roof; without one the roof is flat.
    trim: tuple = P.WHITE
    width: float = 12
    depth: float = 12
    side_windows: bool = True
    passage: float = 0  # The width of a way through the middle of the ground floor, from front to back.

    def __post_init__(self):
        self.height = GROUND_FLOOR + self.storeys * STOREY
        self.random = random.Random(str((self.wall, self.storeys, self.shop)))

    def mesh(self):
        parts = [self.shell(), self.front().at(z=self.depth / 2), self.roof().at(y=self.height)]
        if self.side_windows:
            # The passage comes out through the back.
            parts.append(self.side(self.width, self.passage).at(z=self.depth / 2).turned(y=180))
            parts += [self.side(self.depth).at(z=self.width / 2).turned(y=turn) for turn in (90, 270)]
        return join(parts)

    def course(self, y, height, overhang, color):
        return block(self.width + 2 * overhang, height, self.depth + 2 * overhang, color).at(y=y)

    def pierced_course(self, height, overhang, color):
        """A course of the ground floor, either side of the passage when there is one."""
        if not self.passage:
            return self.course(0, height, overhang, color)
        side = self.width / 2 + overhang - self.passage / 2
        half = block(side, height, self.depth + 2 * overhang, color).at(x=(self.passage + side) / 2)
        return half.both_sides()

    def shell(self):
        base = P.mix(self.wall, P.STONE, 0.55)
        return join(
            self.pierced_course(0.5, 0.05, P.shade(base, 0.72)),
            self.pierced_course(GROUND_FLOOR, 0, base).faded(P.shade(base, 0.88), base),
            self.course(GROUND_FLOOR - 0.2, 0.25, 0.12, self.trim),
            self.course(GROUND_FLOOR, self.height - GROUND_FLOOR, 0, self.wall),
            self.course(self.height - 0.45, 0.2, 0.14, self.trim),
            self.course(self.height - 0.25, 0.24, 0.34, self.trim),
        )

    def window(self):
        return facades.window(*WINDOW, self.trim, self.random.choice((0, 0, 0, 0.3, 0.55)))

    def window_heights(self):
        return [GROUND_FLOOR + STOREY * storey + 1.55 for storey in range(self.storeys)]

    def front(self):
        if self.passage:
            parts = [gateway(self.passage, self.trim)]
        elif self.shop:
            parts = [facades.shop_front(self.shop, self.width, self.accent)]
        else:
            parts = [facades.house_front(self.width, self.accent, self.trim)]
        for x in bays(self.width, BAY):
            piece = self.dressing[int(abs(x) / BAY) % len(self.dressing)]
            dressing = piece(*WINDOW, self.trim if piece is facades.lintel else self.accent)
            parts += [(self.window() + dressing).at(x, y) for y in self.window_heights()]
        return join(parts)

    def side(self, length, passage=0):
        """A plain face, with no ground-floor window where a passage of that width comes out through its middle."""
        drainpipe = block(0.12, self.height - 0.4, 0.12, P.SLATE).at(length / 2 - 0.4, 0, 0.08)
        clear = passage / 2 + 1 if passage else 0
        windows = [(x, y) for x in bays(length, 4) for y in [2.3, *self.window_heights()]]
        return join(drainpipe, [self.window().at(x, y) for x, y in windows if y > GROUND_FLOOR or abs(x) >= clear])

    def roof(self):
        if not self.tiles:
            return roofs.flat_roof(self.width, self.depth, self.wall, self.trim, self.random)
        slopes = roofs.hipped_roof(self.width + 0.9, self.depth + 0.9, 3, self.tiles, inset=3.6)
        return slopes + roofs.chimney().at(self.width / 2 - 2.5, 0, 1.5)


def gateway(width, trim):
    """The stone frame of a passage through a ground floor, with a lantern on each side."""
    jamb = block(0.5, GROUND_FLOOR - 0.2, 0.14, trim).at(x=(width + 0.5) / 2)
    lantern = sphere(0.15, P.LAMPLIGHT, 6, 4).at(width / 2 + 0.9, 2.6, 0.2) + box(0.24, 0.06, 0.34, P.CHARCOAL).at(
        width / 2 + 0.9, 2.78, 0.17
    )
    return join(jamb.both_sides(), block(width + 1.6, 0.4, 0.16, trim).at(y=GROUND_FLOOR - 0.4), lantern.both_sides())


def bays(length, spacing):
    count = int(length // spacing)
    return [(index - (count - 1) / 2) * spacing for index in range(count)]


@model
def cafe():
    return Building(P.SAND, P.RED, 2, "CAFE", (facades.balcony, facades.flower_box), tiles=P.BRICK).mesh()


@model
def bakery():
    return Building(P.ROSE, P.TEAL, 1, "BAKERY", (facades.shutters,), tiles=P.SLATE).mesh()


@model
def bookshop():
    return Building(P.BRICK, P.NAVY, 3, "BOOKS", trim=P.CREAM).mesh()


@model
def grocer():
    return Building(P.CREAM, P.GREEN, 2, "GROCER", (facades.shutters,)).mesh()


@model
def hardware_store():
    return Building(P.SKY, P.ORANGE, 2, "HARDWARE", (facades.lintel, facades.flower_box)).mesh()


@model
def hotel():
    return Building(P.TERRACOTTA, P.NAVY, 4, "HOTEL", (facades.balcony, facades.lintel)).mesh()


@model
def record_shop():
    return Building(P.MINT, P.PURPLE, 3, "RECORDS", (facades.flower_box, facades.lintel)).mesh()


@model
def townhouse():
    return Building(P.WHITE, P.BLUE, 2, dressing=(facades.shutters,), tiles=P.TERRACOTTA, trim=P.STONE).mesh()


@model
def apartments():
    return Building(P.SAND, P.TEAL, 4, dressing=(facades.lintel, facades.balcony)).mesh()


@model
def office():
    height = GROUND_FLOOR + 5 * STOREY
    glazing = facades.pane(11.2, 2.1).at(0, GROUND_FLOOR + 2.5 * STOREY, 6.04).row(5, y=STOREY)
    fins = block(0.16, height - GROUND_FLOOR, 0.3, P.WHITE).at(0, GROUND_FLOOR, 6.1).row(7, x=11.2 / 6)
    lobby = facades.pane(2.2, 3).at(0, 1.8, 6.04).row(4, x=2.6)
    yield block(12, height, 12, P.STONE), join(glazing, fins, lobby).around(4)
    yield block(12.6, 0.5, 12.6, P.TEAL).at(y=GROUND_FLOOR - 0.5)
    yield facades.door(P.TEAL).at(z=6.05)
    yield roofs.flat_roof(12, 12, P.STONE, P.TEAL, random.Random(3)).at(y=height)


def terrace(*houses):
    """Three houses in a row, 36 m in all, with plain backs and sides: for the edge of a level."""
    return [Building(*house, side_windows=False).mesh().at(x=12 * (index - 1)) for index, house in enumerate(houses)]


@model
def terrace_warm():
    return terrace(
        (P.TERRACOTTA, P.NAVY, 3),
        (P.CREAM, P.TEAL, 2, "", (facades.shutters,), P.BRICK),
        (P.ROSE, P.GREEN, 4),
    )


@model
def terrace_cool():
    return terrace(
        (P.SKY, P.NAVY, 2, "", (facades.shutters,), P.SLATE),
        (P.SAND, P.RED, 4),
        (P.MINT, P.ORANGE, 3, "", (facades.lintel,), P.TERRACOTTA),
    )


def clock_face():
    dial = cylinder(2, 0.15, P.NAVY, 20) + cylinder(1.75, 0.22, P.WHITE, 20)
    marks = box(0.14, 0.05, 0.35, P.NAVY).at(0, 0.24, 1.45).around(12)
    hour_hand = box(0.18, 0.05, 1, P.BLACK).at(0, 0.28, 0.5).turned(y=120)
    minute_hand = box(0.18, 0.05, 1.4, P.BLACK).at(0, 0.28, 0.7).turned(y=240)
    return join(dial, marks, hour_hand, minute_hand).turned(x=90)


def clock_tower(base=0):
    """The tower, standing from `base` up: under the town hall's tower runs the way through to the Fields."""
    belfry = panel(1.2, 3, P.CHARCOAL).at(0, 31.5, 2.84).row(2, x=2.2)
    slits = facades.window(1.2, 2.6, P.WHITE).at(0, 18.5, 3.5).row(2, x=2.8)
    return join(
        block(7, 28 - base, 7, P.CREAM).at(y=base),
        block(0.8, 28 - base, 0.8, P.BRICK).at(3.2, base, 3.2).around(4),
        block(7.9, 0.5, 7.9, P.WHITE).at(y=24.8).row(2, y=6.4),
        block(5.6, 6, 5.6, P.CREAM).at(y=28),
        join(clock_face().at(0, 25, 3.5), belfry, slits).around(4),
        roofs.hipped_roof(7, 7, 8, P.TEAL).at(y=34),
        rod((0, 41.5, 0), (0, 45, 0), 0.1, P.YELLOW),
        sphere(0.45, P.YELLOW, 8, 4).at(y=42.5),
    )


@model
def town_hall():
    columns = cylinder(0.42, 7.2, P.WHITE, 10, top=0.36) + block(1.1, 0.3, 1.1, P.STONE)
    pediment = extrude([(-7, 0), (7, 0), (0, 2.8)], 3, P.WHITE) + extrude([(-5, 0.4), (5, 0.4), (0, 2.3)], 3.1, P.TEAL)
    wing = Building(P.BRICK, P.NAVY, 2, tiles=P.TEAL).mesh()
    # A passage runs through the middle under the tower, from the square to the Fields behind, between wider-set
    # middle columns.
    yield wing.row(2, x=24), Building(P.CREAM, P.NAVY, 3, passage=PASSAGE).mesh(), clock_tower(GROUND_FLOOR)
    yield columns.at(3.6, 0, 8.2).both_sides(), columns.at(6.1, 0, 8.2).both_sides()
    yield block(13, 1.2, 2.8, P.STONE).at(0, 7.2, 7.4)
    yield pediment.at(0, 8.4, 7.5)
    yield lettering("TOWN HALL", 0.65, P.NAVY).at(0, 7.8, 8.85)
