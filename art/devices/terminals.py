"""Things used for a while: a keypad terminal to look into, a puzzle box to turn in the hands, and the laser puzzle."""

from toolkit import palette as P
from toolkit.gltf import Node, model
from toolkit.shapes import box, cylinder, sphere

SCREEN = P.rgb("#2fd2a0")


@model
def keypad_terminal():
    """A console on a post, standing on its origin and facing +z; its screen tilts up towards the user."""
    yield box(0.16, 1.0, 0.16, P.SLATE, bevel=0.02).at(y=0.5)
    head = box(0.7, 0.5, 0.12, P.CHARCOAL, bevel=0.02)
    glass = box(0.56, 0.22, 0.02, SCREEN).at(y=0.1, z=0.065)
    keys = [box(0.08, 0.05, 0.02, P.CREAM, bevel=0.005).at(x=-0.12 + 0.12 * (i % 3), y=-0.08 - 0.07 * (i // 3), z=0.065)
            for i in range(6)]
    screen = head + glass
    for key in keys:
        screen = screen + key
    yield Node("Head", screen.turned(x=-25).at(y=1.2))


@model
def puzzle_box():
    """A small box with brass corners, centred on its origin."""
    yield box(0.3, 0.2, 0.22, P.BRICK, bevel=0.02)
    for x in (-1, 1):
        for z in (-1, 1):
            yield sphere(0.025, P.YELLOW).at(x=x * 0.15, y=0.1, z=z * 0.11)
    yield Node("Keyhole", cylinder(0.02, 0.02, P.BLACK, sides=8).turned(x=90).at(z=0.11))


@model
def laser_emitter():
    """A lamp on a short post; its beam leaves along +z at the height of 1.2."""
    yield box(0.12, 1.1, 0.12, P.SLATE, bevel=0.02).at(y=0.55)
    yield cylinder(0.12, 0.3, P.CHARCOAL, sides=12).turned(x=90).at(y=1.2)
    yield cylinder(0.07, 0.02, P.RED, sides=12).turned(x=90).at(y=1.2, z=0.16)


@model
def laser_receiver():
    """A post with a frame, facing +z, whose middle is at the height of 1.4."""
    yield box(0.12, 1.1, 0.12, P.SLATE, bevel=0.02).at(y=0.55)
    yield box(0.8, 0.8, 0.1, P.CHARCOAL, bevel=0.02).at(y=1.4)


@model
def laser_core():
    """The receiver's core, centred on its origin: it spins while powered."""
    yield box(0.36, 0.36, 0.16, P.WHITE, bevel=0.02).turned(z=45)


@model
def plinth():
    """A waist-high stand, its top at 0.9, standing on its origin."""
    yield box(0.5, 0.9, 0.5, P.STONE, bevel=0.02).at(y=0.45)
