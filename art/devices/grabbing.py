"""Things to carry, drag and put in place: a pipe, a box with handles, a heavy crate, a fuse and its box, a pedestal
and a dispenser."""

from toolkit import palette as P
from toolkit.gltf import Node, model
from toolkit.lettering import lettering
from toolkit.shapes import block, box, cylinder, rod

HAZARD = P.rgb("#e8b92f")


@model
def pipe():
    """A steel pipe 1.6 m long along x, centred on its origin, with a flange at each end."""
    yield cylinder(0.06, 1.6, P.STEEL, 10).turned(z=90).at(x=0.8)
    for x in (-0.76, 0.76):
        yield cylinder(0.09, 0.04, P.SLATE, 10).turned(z=90).at(x=x + 0.02)


@model
def handled_box():
    """A long box, 0.9 by 0.45 by 0.5 m, centred on its origin, with a handle on each end (at x = ±0.5) for two
    hands."""
    yield box(0.9, 0.45, 0.5, P.GREEN, bevel=0.02)
    yield box(0.92, 0.06, 0.52, P.shade(P.GREEN, 0.75)).at(y=0.12)
    for side in (-1, 1):
        yield rod((side * 0.52, 0.05, -0.12), (side * 0.52, 0.05, 0.12), 0.018, P.BLACK, 8)
        for z in (-0.12, 0.12):
            yield rod((side * 0.45, 0.05, z), (side * 0.53, 0.05, z), 0.016, P.BLACK, 6)


@model
def heavy_crate():
    """A steel-banded crate of 1.4 m, standing on its origin, with two grips on its +z face."""
    yield block(1.3, 1.3, 1.3, P.shade(P.DARK_WOOD, 0.9), bevel=0.02)
    for y in (0.12, 1.18):
        yield block(1.34, 0.08, 1.34, P.SLATE).at(y=y - 0.04)
    for x in (-0.62, 0.62):
        yield block(0.08, 1.3, 1.34, P.SLATE).at(x=x)
    for x in (-0.3, 0.3):
        yield rod((x, 0.7, 0.66), (x, 0.7, 0.72), 0.02, P.BLACK, 6) + rod((x, 0.6, 0.72), (x, 0.8, 0.72), 0.02, P.BLACK, 6)
    yield lettering("HEAVY", 0.16, P.WHITE).at(y=0.95, z=0.651)


@model
def fuse():
    """A cartridge fuse 0.32 m long along z, centred on its origin, with brass caps."""
    yield cylinder(0.06, 0.24, P.CREAM, 12).turned(x=90).at(z=-0.12)
    for z in (-0.14, 0.14):
        yield cylinder(0.065, 0.05, P.YELLOW, 12).turned(x=90).at(z=z - 0.025)
    yield box(0.02, 0.1, 0.12, P.RED).at(y=0.06)


@model
def fuse_box():
    """A box on a wall, its back on the origin and facing +z; the fuse seats at the height of 1.3, 0.14 out."""
    yield box(0.6, 0.8, 0.2, P.SLATE, bevel=0.02).at(y=1.3, z=0.1)
    yield box(0.44, 0.22, 0.04, P.BLACK).at(y=1.3, z=0.2)
    for x in (-0.17, 0.17):
        yield box(0.05, 0.14, 0.08, P.YELLOW).at(x=x, y=1.3, z=0.22)
    yield box(0.6, 0.08, 0.02, HAZARD).at(y=1.66, z=0.205)
    yield lettering("FUSE", 0.1, P.WHITE).at(y=1.52, z=0.205)


@model
def pedestal():
    """A plinth 1 m high with a plate on top, standing on its origin; what it takes rests at the height of 1.05."""
    yield block(0.7, 0.95, 0.7, P.STONE, bevel=0.03)
    yield block(0.8, 0.05, 0.8, P.STEEL).at(y=0.95)
    yield Node("Lamp", cylinder(0.05, 0.02, P.RED, 10).turned(x=90).at(y=0.5, z=0.351))


@model
def dispenser():
    """A cabinet 1.8 m high that stands on its origin and faces +z, with a tray at its foot, open to the front, and a
    hatch that slides up above it."""
    yield block(1.2, 1.8, 0.9, P.NAVY, bevel=0.03).at(z=-0.05)
    yield block(1.0, 0.08, 0.9, P.CHARCOAL).at(z=0.1)
    yield box(0.9, 0.06, 0.06, HAZARD).at(y=1.08, z=0.41)
    yield box(0.5, 0.2, 0.03, P.BLACK).at(y=1.45, z=0.41)
    yield Node("Hatch", box(0.9, 0.9, 0.04, P.STEEL, bevel=0.01).at(y=0.55, z=0.44))
    yield Node("Button", cylinder(0.06, 0.03, P.GREEN, 10).turned(x=90).at(x=0.45, y=1.25, z=0.41))


@model
def roller_shutter():
    """A roller shutter of 6 by 5 m, its bottom edge on its origin and its face to +z, of slats 0.25 m high."""
    slat = box(6, 0.23, 0.06, P.shade(P.STEEL, 0.95), 0.02)
    yield slat.at(y=2.5).row(20, y=0.25)
    yield box(6, 0.12, 0.1, P.CHARCOAL).at(y=0.06)
    yield box(0.8, 0.08, 0.02, HAZARD).at(y=0.6, z=0.04)
