"""What lies about to be picked up, the chests that hold it, and the pieces that broken crates and barrels leave."""
import math

from toolkit import palette as P
from toolkit.drawing import icon
from toolkit.gltf import Node, model
from toolkit.shapes import block, box, cylinder, rod, sphere, torus


@model
def health_kit():
    """A first-aid case, 40 cm wide, standing on its base."""
    yield block(0.4, 0.22, 0.28, P.RED, bevel=0.03)
    yield box(0.05, 0.16, 0.005, P.WHITE).at(y=0.11, z=0.142)
    yield box(0.16, 0.05, 0.005, P.WHITE).at(y=0.11, z=0.142)
    yield rod((-0.08, 0.22, 0), (0.08, 0.22, 0), 0.015, P.CHARCOAL).at(y=0.03)


@model
def ammo_box():
    """A tin of rounds with a yellow band."""
    yield block(0.3, 0.18, 0.16, P.OLIVE, bevel=0.015)
    yield box(0.302, 0.04, 0.162, P.YELLOW).at(y=0.12)
    yield rod((-0.06, 0.19, 0), (0.06, 0.19, 0), 0.012, P.CHARCOAL)


def _ammo_tin(band):
    """An olive tin of rounds, 30 cm long, with a coloured band and a handle."""
    yield block(0.3, 0.18, 0.16, P.OLIVE, bevel=0.015)
    yield box(0.302, 0.04, 0.162, band).at(y=0.12)
    yield rod((-0.06, 0.19, 0), (0.06, 0.19, 0), 0.012, P.CHARCOAL)


@model
def rifle_ammo():
    """A tin of rifle rounds with an orange band."""
    yield from _ammo_tin(P.ORANGE)


@model
def sniper_ammo():
    """A tin of long rounds with a green band and a brass tip showing through its lid."""
    yield from _ammo_tin(P.GREEN)
    yield cylinder(0.012, 0.02, P.SAND, sides=8).at(x=0.09, y=0.18)


@model
def shotgun_shells():
    """A red carton of shells, three more lying on its lid."""
    yield block(0.3, 0.12, 0.16, P.RED, bevel=0.01)
    yield box(0.302, 0.03, 0.162, P.WHITE).at(y=0.06)
    for z in (-0.045, 0, 0.045):
        yield rod((-0.06, 0.14, z), (0.05, 0.14, z), 0.018, P.RED, sides=8)
        yield rod((0.05, 0.14, z), (0.08, 0.14, z), 0.019, P.SAND, sides=8)


@model
def grenade_rounds():
    """An open olive case with three grenade rounds standing in it."""
    yield block(0.3, 0.1, 0.16, P.OLIVE, bevel=0.01)
    for x in (-0.09, 0, 0.09):
        yield cylinder(0.032, 0.07, P.SAND, sides=10).at(x=x, y=0.1)
        yield sphere(0.032, P.GREEN).at(x=x, y=0.17)


@model
def hand_grenades():
    """A shallow wooden tray with three hand grenades lying in it, their levers up."""
    yield block(0.26, 0.06, 0.16, P.WOOD, bevel=0.01)
    for x in (-0.075, 0, 0.075):
        yield sphere(0.036, P.OLIVE, 8).scaled(1, 1.25, 1).at(x=x, y=0.1)
        yield cylinder(0.012, 0.022, P.SLATE, sides=8).at(x=x, y=0.14)
        yield box(0.008, 0.05, 0.012, P.ORANGE).at(x=x + 0.037, y=0.12)


@model
def rockets():
    """A wooden crate with a rocket lying along its lid."""
    yield block(0.3, 0.14, 0.16, P.WOOD, bevel=0.01)
    yield box(0.302, 0.02, 0.162, P.DARK_WOOD).at(y=0.1)
    yield rod((-0.12, 0.17, 0), (0.08, 0.17, 0), 0.028, P.SLATE, sides=10)
    yield rod((0.08, 0.17, 0), (0.14, 0.17, 0), 0.028, P.RED, sides=10, end_radius=0.004)


@model
def charge_cells():
    """Two charge cells side by side, with glowing bands."""
    for z in (-0.04, 0.04):
        yield box(0.26, 0.1, 0.07, P.CHARCOAL, bevel=0.01).at(y=0.05, z=z)
        yield box(0.262, 0.02, 0.072, P.TEAL).at(y=0.07, z=z)
        yield box(0.02, 0.03, 0.03, P.STEEL).at(x=0.14, y=0.05, z=z)


@model
def coins():
    """Three short stacks of gold coins."""
    for x, z, count in ((-0.07, 0, 4), (0.06, 0.04, 3), (0.01, -0.07, 2)):
        for level in range(count):
            yield cylinder(0.05, 0.012, P.YELLOW, sides=14, bevel=0.003).at(x=x, y=level * 0.013, z=z)


@model
def brass_key():
    """A large key lying flat."""
    yield torus(0.05, 0.015, P.SAND, sides=16).at(y=0.015, x=-0.09)
    yield rod((-0.04, 0.015, 0), (0.12, 0.015, 0), 0.014, P.SAND)
    yield box(0.02, 0.012, 0.04, P.SAND).at(x=0.11, y=0.015, z=-0.03)
    yield box(0.02, 0.012, 0.03, P.SAND).at(x=0.07, y=0.015, z=-0.025)


@model
def battery():
    """A fat cell, standing."""
    yield cylinder(0.05, 0.16, P.BLUE, sides=16, bevel=0.01)
    yield cylinder(0.051, 0.03, P.STEEL, sides=16).at(y=0.13)
    yield cylinder(0.018, 0.02, P.STEEL, sides=10).at(y=0.16)


@model
def torch():
    """A flashlight lying on its side; it lights up once it has a battery."""
    yield rod((-0.12, 0.04, 0), (0.08, 0.04, 0), 0.03, P.CHARCOAL, sides=12)
    yield rod((0.08, 0.04, 0), (0.14, 0.04, 0), 0.03, P.STEEL, sides=12, end_radius=0.045)
    yield rod((0.139, 0.04, 0), (0.141, 0.04, 0), 0.04, P.LAMPLIGHT, sides=12)


@model
def letter():
    """A folded letter, worth a closer look."""
    yield box(0.22, 0.01, 0.15, P.CREAM).at(y=0.005)
    yield box(0.02, 0.004, 0.03, P.RED).at(y=0.012)


@model
def chest():
    """A wooden chest, 1 m wide; its lid turns about its back edge."""
    yield block(1.0, 0.5, 0.6, P.DARK_WOOD, bevel=0.03)
    yield block(1.02, 0.06, 0.62, P.STEEL).at(y=0.1)
    lid = block(1.0, 0.22, 0.6, P.WOOD, bevel=0.03).at(z=0.3) + box(0.12, 0.1, 0.02, P.YELLOW).at(y=0.04, z=0.61)
    yield Node("Lid", lid, at=(0, 0.5, -0.3))


def _planks(count, length, color):
    return [box(length, 0.04, 0.16, color, bevel=0.01) for _ in range(count)]


@model
def crate_pieces():
    """What is left of a 1 m crate: its sides as loose boards, where they stood."""
    places = [
        ((0, -0.47, 0), (0, 0, 0)),
        ((0, 0.47, 0), (0, 0, 0)),
        ((0, 0, 0.47), (90, 0, 0)),
        ((0, 0, -0.47), (90, 0, 0)),
        ((0.47, 0, 0), (0, 0, 90)),
        ((-0.47, 0, 0), (0, 0, 90)),
    ]
    for index, (at, turned) in enumerate(places):
        for board in range(3):
            offset = (board - 1) * 0.31
            mesh = box(0.94, 0.04, 0.28, P.WOOD if board != 1 else P.DARK_WOOD, bevel=0.01).at(z=offset)
            yield Node(f"Board {index * 3 + board + 1}", mesh, at=at, turned=turned)


@model
def barrel_pieces():
    """A burst barrel: eight staves and its two ends."""
    staves = 8
    for index in range(staves):
        angle = index * 360 / staves
        x = 0.28 * math.sin(math.radians(angle))
        z = 0.28 * math.cos(math.radians(angle))
        stave = box(0.2, 0.85, 0.04, P.RED, bevel=0.01)
        yield Node(f"Stave {index + 1}", stave, at=(x, 0, z), turned=(0, angle, 0))
    yield Node("Top", cylinder(0.3, 0.04, P.CHARCOAL, sides=14), at=(0, 0.42, 0))
    yield Node("Bottom", cylinder(0.3, 0.04, P.CHARCOAL, sides=14), at=(0, -0.46, 0))


@icon
def cell(c):
    c.box(30, 22, 70, 90, 6).box(42, 10, 58, 22, 2).cut.line(50, 42, 50, 62).line(40, 52, 60, 52)


@icon
def flashlight(c):
    c.box(12, 40, 62, 60, 4).polygon(60, 34, 84, 22, 84, 78, 60, 66).cut.box(24, 46, 36, 54, 2)


@icon
def flashlight_lit(c):
    c.box(8, 42, 46, 58, 4).polygon(44, 36, 62, 26, 62, 74, 44, 64)
    c.line(70, 30, 92, 18).line(72, 50, 94, 50).line(70, 70, 92, 82)


@icon
def envelope(c):
    c.box(12, 24, 88, 76, 4).cut.line(14, 28, 50, 54, 86, 28, width=5)


@icon
def treasure(c):
    c.box(12, 44, 88, 86, 4).box(12, 18, 88, 40, 8).cut.box(44, 36, 56, 54, 2)


@model
def holdall():
    """A canvas holdall of stolen money, 60 cm long, lying on its side with its handles up."""
    yield cylinder(0.16, 0.6, P.NAVY, sides=14, bevel=0.03).at(y=-0.3).turned(z=90).at(y=0.16)
    yield cylinder(0.165, 0.04, P.CHARCOAL, sides=14).at(y=-0.02).turned(z=90).at(y=0.16).row(2, x=0.44)
    yield box(0.5, 0.02, 0.03, P.SAND).at(y=0.32)
    for x in (-0.1, 0.1):
        yield rod((x, 0.31, -0.05), (x, 0.42, 0), 0.012, P.CHARCOAL)
        yield rod((x, 0.42, 0), (x, 0.31, 0.05), 0.012, P.CHARCOAL)
    yield box(0.12, 0.07, 0.01, P.WHITE).at(x=0.16, y=0.2, z=0.16)


@icon
def rifle_rounds(c):
    for x in (20, 40, 60, 80):
        c.ellipse(x, 24, 6, 14).box(x - 6, 26, x + 6, 90, 1)
    c.cut.line(8, 58, 92, 58, width=3)


@icon
def sniper_round(c):
    c.polygon(50, 4, 60, 26, 40, 26).box(40, 26, 60, 92, 2).cut.line(36, 70, 64, 70, width=3)


@icon
def shells(c):
    for x in (30, 70):
        c.ellipse(x, 20, 13, 8).box(x - 13, 20, x + 13, 68, 1).box(x - 15, 72, x + 15, 90, 2)
        c.cut.line(x - 8, 28, x - 8, 60, width=3)


@icon
def grenade_round(c):
    c.disc(50, 34, 24).box(26, 36, 74, 88, 3).cut.line(26, 60, 74, 60, width=3)


@icon
def hand_grenade(c):
    """A hand grenade: its ribbed body, the fuse's cap, the lever down its side and the pin's ring."""
    c.ellipse(44, 64, 25, 28).box(34, 24, 54, 38, 2)
    c.polygon(50, 22, 76, 30, 74, 70, 66, 70, 66, 36, 50, 32)
    c.cut.line(20, 58, 66, 58, width=3).cut.line(22, 74, 66, 74, width=3)
    c.ring(26, 22, 9, width=4)


@icon
def rocket(c):
    c.polygon(8, 50, 30, 38, 78, 38, 78, 62, 30, 62).polygon(78, 40, 94, 30, 94, 70, 78, 60)
    c.cut.line(44, 38, 44, 62, width=3)


@icon
def charge_cell(c):
    c.box(14, 26, 80, 74, 6).box(80, 40, 90, 60, 2)
    c.cut.polygon(52, 32, 34, 54, 48, 54, 42, 70, 62, 46, 48, 46, rounding=1)
