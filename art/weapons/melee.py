"""The hand weapons: a sword, an axe and a round shield. A weapon's grip is at the origin, held in the fist with the
blade or head along +z; the shield's strap is at the origin and its face looks along +z."""

from toolkit.gltf import Node, model
from toolkit.palette import DARK_WOOD, LEATHER, SLATE, STEEL, WOOD, YELLOW, shade
from toolkit.shapes import box, cylinder, extrude, rod, sphere

BLADE_LENGTH = 0.78


@model
def sword():
    """A straight blade 0.78 m long on a cross guard, a leather grip and a round pommel."""
    outline = [(-0.026, 0), (0.026, 0), (0.022, BLADE_LENGTH - 0.07), (0, BLADE_LENGTH), (-0.022, BLADE_LENGTH - 0.07)]
    blade = extrude(outline, 0.008, STEEL, bevel=0.002).turned(x=90).at(z=0.11)
    yield Node("Blade", blade)
    yield box(0.19, 0.024, 0.03, shade(STEEL, 0.7), 0.006).at(z=0.1)
    yield cylinder(0.016, 0.17, LEATHER, sides=8).turned(x=90).at(z=-0.075)
    yield sphere(0.026, shade(STEEL, 0.7)).at(z=-0.1)
    yield Node("Tip", at=(0, 0, 0.11 + BLADE_LENGTH))


@model
def axe():
    """A hand axe: a wooden haft 0.7 m long, a steel head near its end, its edge facing +y."""
    yield rod((0, 0, -0.12), (0, 0, 0.58), 0.018, DARK_WOOD, 8)
    # Drawn side on: x runs along the haft and y out to the edge.
    head = extrude([(-0.03, -0.03), (0.03, -0.03), (0.03, 0.05), (0.08, 0.15), (-0.08, 0.15), (-0.03, 0.05)], 0.026,
                   SLATE, bevel=0.003)
    yield Node("Head", head.turned(y=-90).at(z=0.52))
    yield cylinder(0.022, 0.1, LEATHER, sides=8).turned(x=90).at(z=-0.05)
    yield Node("Tip", at=(0, 0.15, 0.52))


@model
def shield():
    """A round wooden shield 0.62 m across with a steel rim and boss; its strap at the origin, its face along +z."""
    yield cylinder(0.31, 0.03, WOOD, sides=24, bevel=0.004).turned(x=90).at(z=0.03)
    yield cylinder(0.325, 0.02, shade(STEEL, 0.8), sides=24).turned(x=90).at(z=0.025)
    yield sphere(0.07, STEEL, sides=12).scaled(1, 1, 0.55).at(z=0.05)
    yield box(0.05, 0.3, 0.05, YELLOW, 0.01).at(z=0.052)
    yield box(0.3, 0.05, 0.05, YELLOW, 0.01).at(z=0.052)
    yield box(0.12, 0.035, 0.03, LEATHER, 0.008).at(z=0.0)
