"""The security station's furniture: a hologram door's panel, a closet with a door and a drawer, a desk computer, a
combination padlock on a post, and a carved figure to pick up and look at."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.shapes import block, box, cylinder, sphere, torus

HOLOGRAM = Material("Hologram", emission=P.shade(P.SKY, 0.7), opacity=0.55)
SCREEN = Material("Screen", emission=P.shade(P.MINT, 0.5))


@model
def hologram_pedestal():
    """A low round base with an emitter ring, standing on its origin; the panel's images float above it."""
    yield cylinder(0.32, 0.12, P.CHARCOAL, sides=16, bevel=0.02)
    yield cylinder(0.08, 1.2, P.SLATE, sides=10).at(y=0.12)
    yield Node("Emitter", torus(0.18, 0.025, P.SKY, sides=16).at(y=1.32), material=HOLOGRAM)


@model
def closet_carcass():
    """A wardrobe's body, open at the front (+z), standing on its origin: 1.2 wide, 2 high, 0.6 deep."""
    yield block(1.2, 0.06, 0.6, P.DARK_WOOD, bevel=0.01)
    yield block(1.2, 0.06, 0.6, P.DARK_WOOD, bevel=0.01).at(y=1.94)
    for side in (-1, 1):
        yield block(0.05, 2.0, 0.6, P.DARK_WOOD, bevel=0.01).at(x=side * 0.575)
    yield block(1.2, 2.0, 0.03, P.WOOD).at(z=-0.285)
    yield block(1.1, 0.03, 0.55, P.WOOD).at(y=0.5)
    yield block(1.1, 0.03, 0.55, P.WOOD).at(y=1.3)


@model
def closet_door():
    """A wardrobe's door, 0.55 wide, hinged on its left edge at the origin; it faces +z."""
    yield block(0.55, 1.42, 0.03, P.WOOD, bevel=0.008).at(x=0.275, y=0.5)
    yield box(0.42, 1.2, 0.04, P.shade(P.WOOD, 0.88), bevel=0.006).at(x=0.275, y=1.21)
    yield cylinder(0.015, 0.1, P.STEEL, sides=8).at(x=0.49, y=1.2, z=0.035)


@model
def closet_drawer():
    """A drawer, 1.1 wide and 0.4 high, its front on the origin facing +z; it slides out along +z."""
    yield box(1.1, 0.4, 0.03, P.WOOD, bevel=0.008).at(y=0.2, z=-0.015)
    yield box(1.04, 0.3, 0.5, P.shade(P.WOOD, 0.8)).at(y=0.17, z=-0.28)
    yield box(0.18, 0.03, 0.03, P.STEEL, bevel=0.005).at(y=0.24, z=0.015)


@model
def desk_computer():
    """A desk with a monitor on it, standing on its origin; the screen faces +z at a height of about 1.15."""
    yield block(1.3, 0.05, 0.7, P.WOOD, bevel=0.01).at(y=0.74)
    for x in (-0.6, 0.6):
        for z in (-0.3, 0.3):
            yield block(0.05, 0.74, 0.05, P.SLATE).at(x=x, z=z)
    yield box(0.2, 0.06, 0.16, P.CHARCOAL).at(y=0.8, z=-0.1)
    yield box(0.05, 0.2, 0.05, P.CHARCOAL).at(y=0.93, z=-0.12)
    yield box(0.82, 0.52, 0.05, P.CHARCOAL, bevel=0.01).at(y=1.15, z=-0.1)
    yield Node("Screen", box(0.76, 0.46, 0.01, P.MINT).at(y=1.15, z=-0.07), material=SCREEN)
    yield box(0.6, 0.02, 0.2, P.STONE, bevel=0.004).at(y=0.77, z=0.17)


@model
def padlock_post():
    """A post with a shackle hoop at its top, the lock's body sits at a height of 1.1, facing +z."""
    yield box(0.14, 1.0, 0.14, P.SLATE, bevel=0.02).at(y=0.5)
    yield box(0.4, 0.3, 0.12, P.YELLOW, bevel=0.02).at(y=1.1)
    yield torus(0.13, 0.025, P.STEEL, sides=16).turned(x=90).at(y=1.3)


@model
def padlock_wheel():
    """One number wheel of the padlock, centred on its origin, turning about z; its face shows through the front."""
    yield cylinder(0.045, 0.06, P.CHARCOAL, sides=10).turned(x=90)
    yield box(0.02, 0.02, 0.065, P.WHITE).at(y=0.045)


@model
def carved_figure():
    """A small carved owl, centred on its origin, with a hidden button under its left wing."""
    yield cylinder(0.07, 0.16, P.DARK_WOOD, sides=12, bevel=0.02)
    yield sphere(0.07, P.DARK_WOOD).at(y=0.1)
    for side in (-1, 1):
        yield sphere(0.022, P.YELLOW).at(x=side * 0.03, y=0.12, z=0.055)
    yield cylinder(0.015, 0.01, P.RED, sides=8).turned(z=90).at(x=-0.072, y=-0.02)
