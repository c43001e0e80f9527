"""What the abilities leave in the world: the mine that the player sets, the mark where a teleport lands, and the
grappling hook's tip."""
from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.shapes import cylinder, rod, sphere, torus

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


@model
def grappling_hook():
    """A steel hook 0.3 m long along +z: a shank with an eye for the rope at its back and three barbed prongs bent back
    from its point, one up and two aslant below."""
    yield rod((0, 0, -0.12), (0, 0, 0.14), 0.018, P.STEEL, sides=8)
    yield torus(0.03, 0.008, P.CHARCOAL, sides=12).at(z=-0.14)
    yield sphere(0.026, P.STEEL, sides=10, rings=6).at(z=0.14)
    for x, y in ((0, 1), (0.87, -0.5), (-0.87, -0.5)):
        tip = (x * 0.09, y * 0.09, 0.02)
        yield rod((0, 0, 0.13), tip, 0.011, P.STEEL, sides=6, end_radius=0.006)
        yield rod(tip, (x * 0.07, y * 0.07, -0.02), 0.007, P.STEEL, sides=6, end_radius=0.003)
