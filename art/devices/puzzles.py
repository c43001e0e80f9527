"""The puzzle garden's furniture: a table whose board takes three shaped pieces, the pieces, a small piano with keys
that dip, a radio on a stand, and a security camera with its monitor and the desk that steers it."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.shapes import block, box, cylinder, sphere, torus

SCREEN = Material("Screen", emission=P.shade(P.MINT, 0.35))
LAMP = Material("Lamp", emission=P.RED)


@model
def puzzle_table():
    """A table, its top 0.9 up, standing on its origin; the board on it has a square, a round and a long recess."""
    yield block(1.4, 0.06, 0.8, P.DARK_WOOD, bevel=0.01).at(y=0.84)
    for x in (-0.64, 0.64):
        for z in (-0.34, 0.34):
            yield block(0.06, 0.84, 0.06, P.DARK_WOOD).at(x=x, z=z)
    yield block(1.2, 0.03, 0.36, P.CREAM, bevel=0.005).at(y=0.9, z=-0.12)
    # The recesses, dark where each piece belongs.
    yield block(0.16, 0.004, 0.16, P.RED).at(x=-0.38, y=0.93, z=-0.12)
    yield cylinder(0.08, 0.004, P.BLUE, sides=16).at(x=0, y=0.93, z=-0.12)
    yield block(0.26, 0.004, 0.1, P.YELLOW).at(x=0.38, y=0.93, z=-0.12)


@model
def puzzle_cube():
    """The square piece, 0.14 on a side, its centre on the origin."""
    yield box(0.14, 0.14, 0.14, P.RED, bevel=0.012)


@model
def puzzle_drum():
    """The round piece, 0.14 across and 0.1 high, its centre on the origin."""
    yield cylinder(0.07, 0.1, P.BLUE, sides=16, bevel=0.01).at(y=-0.05)


@model
def puzzle_bar():
    """The long piece, 0.24 by 0.08 by 0.08, lying along x, its centre on the origin."""
    yield box(0.24, 0.08, 0.08, P.YELLOW, bevel=0.01)


@model
def piano_case():
    """A small upright piano, 1.3 wide, standing on its origin; its keys lie 0.8 up along the front (+z)."""
    yield block(1.3, 1.25, 0.4, P.BLACK, bevel=0.015).at(z=-0.2)
    yield block(1.3, 0.06, 0.32, P.BLACK, bevel=0.01).at(y=0.72, z=0.12)
    for x in (-0.62, 0.62):
        yield block(0.06, 0.14, 0.32, P.BLACK, bevel=0.008).at(x=x, y=0.78, z=0.12)
    yield box(0.8, 0.16, 0.02, P.CREAM).at(y=1.05, z=0.005)  # The music rest.


@model
def piano_key():
    """A white key, 0.13 wide and 0.28 long, hinged at its back edge on the origin and reaching out along +z."""
    yield box(0.125, 0.04, 0.28, P.WHITE, bevel=0.004).at(y=0.02, z=0.14)


@model
def radio_set():
    """A radio on a post, its front (+z) about 1.1 up: a speaker cloth, a dial and two knobs."""
    yield cylinder(0.2, 0.04, P.CHARCOAL, sides=14)
    yield cylinder(0.04, 0.9, P.SLATE, sides=8).at(y=0.04)
    yield block(0.56, 0.34, 0.24, P.DARK_WOOD, bevel=0.02).at(y=0.94)
    yield box(0.3, 0.24, 0.01, P.SAND).at(x=-0.1, y=1.11, z=0.121)
    yield box(0.14, 0.08, 0.01, P.CREAM).at(x=0.17, y=1.17, z=0.121)
    for y in (1.05, 1.0):
        yield cylinder(0.025, 0.03, P.BLACK, sides=10).turned(x=90).at(x=0.17, y=y - 0.03, z=0.135)
    yield cylinder(0.006, 0.3, P.STEEL, sides=6).turned(z=-30).at(x=0.2, y=1.11, z=-0.05)


@model
def camera_post():
    """A post 3 m high, standing on its origin, with an arm at its top reaching 0.35 along +z to the round pan base,
    whose underside is the pan joint at (0, 2.9, 0.35)."""
    yield cylinder(0.18, 0.05, P.CHARCOAL, sides=12)
    yield cylinder(0.05, 3.0, P.SLATE, sides=10).at(y=0.05)
    yield box(0.06, 0.06, 0.4, P.STEEL).at(y=3.0, z=0.18)
    yield cylinder(0.07, 0.07, P.CHARCOAL, sides=14).at(y=2.93, z=0.35)


@model
def camera_head():
    """The camera body on its tilt joint at the origin, looking along +z, with a red lamp on top."""
    yield box(0.14, 0.12, 0.32, P.CREAM, bevel=0.02).at(z=0.06)
    yield cylinder(0.045, 0.06, P.BLACK, sides=14).turned(x=90).at(z=0.22)
    yield box(0.2, 0.02, 0.36, P.STONE).at(y=0.07, z=0.06)
    yield Node("Lamp", sphere(0.015, P.RED, sides=8, rings=4).at(x=0.05, y=0.09, z=-0.06), material=LAMP)


@model
def camera_monitor():
    """A monitor on a post, standing on its origin; its screen, 0.8 by 0.6, faces +z about 1.6 up."""
    yield cylinder(0.25, 0.04, P.CHARCOAL, sides=14)
    yield cylinder(0.05, 1.28, P.SLATE, sides=8).at(y=0.04)
    yield box(0.9, 0.7, 0.08, P.CHARCOAL, bevel=0.015).at(y=1.6, z=-0.04)


@model
def camera_desk():
    """A console desk, 1.2 wide, standing on its origin; its sloped top faces +z and +y about 0.95 up, with the
    lever's socket on the left and two button rings on the right."""
    yield block(1.2, 0.8, 0.6, P.SLATE, bevel=0.01)
    yield box(1.2, 0.05, 0.64, P.CHARCOAL, bevel=0.01).turned(x=12).at(y=0.85)
    yield cylinder(0.07, 0.03, P.BLACK, sides=14).turned(x=12).at(x=-0.3, y=0.88)
    for x in (0.2, 0.4):
        yield torus(0.055, 0.012, P.BLACK, sides=14).turned(x=12).at(x=x, y=0.88)


@model
def desk_lever():
    """The lever, pivoting on the origin: a stick 0.22 up to a round knob."""
    yield cylinder(0.012, 0.22, P.STEEL, sides=8)
    yield sphere(0.035, P.RED, sides=10, rings=6).at(y=0.23)


@model
def desk_button_in():
    """The zoom-in button, a green cap 0.09 across standing on its origin."""
    yield cylinder(0.045, 0.04, P.GREEN, sides=14, bevel=0.006)


@model
def desk_button_out():
    """The zoom-out button, a yellow cap 0.09 across standing on its origin."""
    yield cylinder(0.045, 0.04, P.YELLOW, sides=14, bevel=0.006)
