"""The small devices of the devices yard: a recharging booth whose ring rises and glows while it refills, a robot on a
plinth whose gun and cannon fold out of its shoulders, a piston that pumps in its frame, and an orrery's pedestal with
its sun and planets."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.shapes import block, box, cylinder, sphere, torus

GLOW = Material("Glow", emission=P.shade(P.MINT, 0.6))
SUN = Material("Sun", emission=P.YELLOW)


@model
def recharger_booth():
    """A round plate 1.6 across with a pillar at its back (-z) and a ring over the plate that the refill lifts;
    standing on its origin, open toward +z."""
    yield cylinder(0.8, 0.08, P.SLATE, sides=28, bevel=0.02)
    yield cylinder(0.62, 0.01, P.MINT, sides=28).at(y=0.08)
    yield block(0.36, 2.4, 0.24, P.STEEL, bevel=0.03).at(z=-0.86)
    yield box(0.26, 0.4, 0.02, P.CHARCOAL).at(y=1.7, z=-0.73)
    yield Node("Screen", box(0.22, 0.34, 0.01, P.MINT, bevel=0.0).at(y=1.7, z=-0.715), material=GLOW)
    yield block(1.8, 0.12, 0.3, P.STEEL, bevel=0.02).at(y=2.4, z=-0.86)
    yield Node("Ring", torus(0.7, 0.05, P.MINT, sides=28), at=(0, 0.2, 0), material=GLOW)


@model
def turret_robot():
    """A squat robot on a plinth, 1.5 high, facing +z; its shoulders are where the gun and the cannon fold out."""
    yield block(1.2, 0.3, 1.0, P.CONCRETE, bevel=0.03)
    yield block(0.8, 0.7, 0.6, P.SLATE, bevel=0.05).at(y=0.3)
    yield box(0.6, 0.36, 0.5, P.STEEL, bevel=0.05).at(y=1.2)
    yield box(0.4, 0.08, 0.02, P.RED).at(y=1.24, z=0.26)
    for x in (-0.48, 0.48):
        yield sphere(0.14, P.CHARCOAL).at(x=x, y=1.05)


@model
def turret_robot_gun():
    """The machine gun's arm, hinged on its origin at the shoulder and lying along +z when folded out."""
    arm = cylinder(0.1, 0.16, P.CHARCOAL, sides=12).turned(z=90).at(x=-0.08)
    arm += box(0.14, 0.14, 0.5, P.SLATE, bevel=0.02).at(z=0.25)
    for x in (-0.03, 0.03):
        for y in (-0.03, 0.03):
            arm += cylinder(0.018, 0.4, P.BLACK, sides=8).turned(x=90).at(x=x, y=y, z=0.5)
    yield Node("Arm", arm)


@model
def turret_robot_cannon():
    """The cannon's arm, hinged on its origin at the shoulder and lying along +z when folded out."""
    arm = cylinder(0.12, 0.18, P.CHARCOAL, sides=12).turned(z=90).at(x=-0.09)
    arm += box(0.2, 0.2, 0.36, P.SLATE, bevel=0.03).at(z=0.18)
    arm += cylinder(0.07, 0.6, P.BLACK, sides=14).turned(x=90).at(z=0.36)
    yield Node("Arm", arm)


@model
def piston_frame():
    """A frame 1.6 high with a piston rod that pumps up and down in it; standing on its origin."""
    yield block(1.0, 0.2, 0.7, P.SLATE, bevel=0.02)
    for x in (-0.42, 0.42):
        yield block(0.12, 1.6, 0.12, P.STEEL, bevel=0.02).at(x=x)
    yield block(1.0, 0.14, 0.3, P.STEEL, bevel=0.02).at(y=1.6)
    yield cylinder(0.16, 0.4, P.CHARCOAL, sides=16).at(y=0.2)
    yield Node("Rod", cylinder(0.07, 0.9, P.STEEL, sides=14).at(y=0.3) + box(0.5, 0.12, 0.4, P.ORANGE, bevel=0.02).at(y=1.2))


@model
def orrery_pedestal():
    """A pedestal 1.1 high whose glowing sun sits 1.6 up over its origin."""
    yield cylinder(0.5, 0.12, P.DARK_WOOD, sides=24, bevel=0.02)
    yield cylinder(0.12, 1.3, P.STEEL, sides=12).at(y=0.12)
    yield Node("Sun", sphere(0.28, P.YELLOW), at=(0, 1.6, 0), material=SUN)


@model
def orrery_planet_blue():
    """A small blue planet, its centre on the origin."""
    yield sphere(0.12, P.BLUE)


@model
def orrery_planet_red():
    """A small red planet with a ring, its centre on the origin."""
    yield sphere(0.1, P.TERRACOTTA) + torus(0.17, 0.012, P.SAND, sides=20).turned(x=20)
