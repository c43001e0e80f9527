"""What the abilities leave in the world: the mine that the player sets, and the mark where a teleport lands."""
from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.shapes import cylinder, sphere, torus

GLOW_RED = Material("Glow", emission=(1.0, 0.2, 0.12))
GLOW_CYAN = Material("Glow", roughness=0.4, emission=(0.25, 0.9, 1.0), opacity=0.7)


@model
def mine():
    """A flat disc 0.36 m across on the ground, with a red lamp on top that shows it is armed."""
    yield cylinder(0.18, 0.05, P.OLIVE, sides=20, top=0.16, bevel=0.01)
    yield cylinder(0.1, 0.025, P.CHARCOAL, sides=16, bevel=0.005).at(y=0.05)
    yield torus(0.15, 0.012, P.STEEL, sides=20).at(y=0.05)
    yield Node("Lamp", sphere(0.025, P.RED, sides=10, rings=6).at(y=0.08), material=GLOW_RED)


@model
def teleport_mark():
    """A glowing ring 1 m across that lies on a surface facing +z, where a teleport will arrive."""
    yield Node("Ring", torus(0.5, 0.03, P.SKY, sides=28).turned(x=90), material=GLOW_CYAN)
    yield Node("Dot", cylinder(0.08, 0.01, P.SKY, sides=14).turned(x=90), material=GLOW_CYAN)
