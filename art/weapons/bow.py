"""The bow and its arrows. The bow's grip is at the origin, held in the fist with the limbs up and down (+y and -y)
and the string behind them toward -z; an arrow points along +z with its nock at the origin."""

from toolkit.gltf import Material, Node, model
from toolkit.palette import BLACK, DARK_WOOD, LEATHER, ORANGE, RED, SLATE, STEEL, WHITE, WOOD, YELLOW, shade
from toolkit.shapes import box, cylinder, pipe, rod, sphere

LIMB = 0.62  # metres from the grip to each tip
STRING_BACK = 0.12  # how far behind the grip the string runs at rest
ARROW_LENGTH = 0.72


def limb(side):
    """One limb, bending back from the grip to its tip, thinning as it goes."""
    points = [(0, 0.05 * side, 0), (0, 0.25 * side, -0.02), (0, 0.45 * side, -0.06), (0, LIMB * side, -STRING_BACK)]
    return pipe(points, 0.013, DARK_WOOD, 6)


@model
def bow():
    """A recurve of seasoned wood 1.24 m tip to tip, a leather grip, and a pale string."""
    yield limb(1)
    yield limb(-1)
    yield cylinder(0.02, 0.12, LEATHER, sides=8).at(y=-0.06)
    yield sphere(0.017, shade(DARK_WOOD, 0.8)).at(0, LIMB, -STRING_BACK)
    yield sphere(0.017, shade(DARK_WOOD, 0.8)).at(0, -LIMB, -STRING_BACK)
    yield Node("String", rod((0, LIMB, -STRING_BACK), (0, -LIMB, -STRING_BACK), 0.003, WHITE, 4))
    yield Node("Arrow Rest", at=(0.02, 0.02, 0))
    yield Node("Nock", at=(0, 0, -STRING_BACK))


def arrow(head, fletching):
    """A wooden shaft with its head, three vanes and a nock."""
    yield rod((0, 0, 0), (0, 0, ARROW_LENGTH - 0.05), 0.005, WOOD, 6)
    yield head
    for turn in (0, 120, 240):
        yield box(0.002, 0.028, 0.09, fletching).at(0, 0.016, 0.08).turned(z=turn)
    yield cylinder(0.007, 0.015, SLATE, sides=6).turned(x=90).at(z=0.0)
    yield Node("Tip", at=(0, 0, ARROW_LENGTH))


def point(length, radius, color):
    return rod((0, 0, ARROW_LENGTH - 0.06), (0, 0, ARROW_LENGTH - 0.06 + length), radius, color, 6, end_radius=0.0005)


@model
def arrow_regular():
    """The regular arrow: a steel point and white vanes."""
    yield from arrow(point(0.06, 0.011, STEEL), WHITE)


@model
def arrow_heavy():
    """The heavy arrow: a broad dark head and red vanes; it strikes harder and drops faster."""
    yield from arrow(point(0.07, 0.018, BLACK) + cylinder(0.01, 0.03, SLATE, sides=6).turned(x=90).at(z=0.65), RED)


@model
def arrow_fire():
    """The fire arrow: a wad of oiled cloth behind its point, and yellow vanes."""
    glow = Material("Ember", emission=ORANGE)
    yield from arrow(point(0.05, 0.01, STEEL), YELLOW)
    yield Node("Wad", sphere(0.02, ORANGE, sides=8).scaled(1, 1, 1.8).at(z=0.62), material=glow)
