"""Remote control: a rolling robot, a ball with a lens that the player drives from a terminal, and a wall with a vent, a
low duct through its foot that only the robot fits in."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.shapes import block, box, cylinder, sphere, torus

LENS = Material("Robot Lens", emission=P.shade(P.TEAL, 0.8))
SIGNAL = Material("Robot Signal", emission=P.ORANGE)


@model
def rolling_robot():
    """A ball 0.5 across, its centre on the origin: a shell in two colours, a band round it, a lens and a stub of an
    aerial, so that its rolling shows."""
    yield sphere(0.25, P.STEEL, sides=16, rings=10)
    yield torus(0.25, 0.025, P.ORANGE, sides=20, rings=6)
    yield torus(0.25, 0.02, P.CHARCOAL, sides=20, rings=6).turned(x=90)
    yield Node("Lens", sphere(0.07, P.TEAL, sides=10, rings=6).at(z=0.21, y=0.05), material=LENS)
    yield cylinder(0.012, 0.12, P.CHARCOAL, sides=6).at(y=0.23)
    yield Node("Signal", sphere(0.025, P.ORANGE, sides=8, rings=4).at(y=0.36), material=SIGNAL)


@model
def vent_wall():
    """A wall 6 wide, 3 high and 0.5 thick along x, standing on its origin, with a square duct through its foot: 0.9
    wide and 0.8 high inside, 3 long along z, a frame at each mouth."""
    for x in (-1.775, 1.775):
        yield block(2.45, 3, 0.5, P.CONCRETE).at(x=x)
    yield block(1.1, 2.1, 0.5, P.CONCRETE).at(y=0.9)
    for x in (-0.5, 0.5):
        yield block(0.1, 0.9, 3, P.SLATE).at(x=x)
    yield block(1.1, 0.1, 3, P.SLATE).at(y=0.8)
    yield block(0.9, 0.02, 3, P.CHARCOAL)
    for z in (-1.5, 1.5):
        yield box(1.1, 0.08, 0.06, P.STEEL).at(y=0.88, z=z)
        for x in (-0.52, 0.52):
            yield box(0.08, 0.9, 0.06, P.STEEL).at(x=x, y=0.45, z=z)



@model
def floor_switch():
    """A round pad 0.9 across and 4 cm high, standing on its origin, with a button in its middle for a robot to roll
    onto."""
    yield cylinder(0.45, 0.025, P.CHARCOAL, sides=20, bevel=0.008)
    yield cylinder(0.3, 0.04, P.ORANGE, sides=20, bevel=0.01)
    yield Node("Light", cylinder(0.08, 0.045, P.YELLOW, sides=12), material=SIGNAL)
