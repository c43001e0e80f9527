"""What the close-combat station's fighters strike."""
from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import cylinder, rod, sphere


@model
def training_dummy():
    """A padded post as tall as a person: its body at chest height, its head at 1.65 m."""
    yield cylinder(0.32, 0.08, P.CHARCOAL, sides=16, bevel=0.02)
    yield cylinder(0.05, 1.0, P.WOOD).at(y=0.08)
    yield cylinder(0.24, 0.55, P.LEATHER, sides=14, top=0.21, bevel=0.04).at(y=1.0)
    yield cylinder(0.07, 0.08, P.WOOD).at(y=1.5)
    yield sphere(0.15, P.SAND, sides=12, rings=8).at(y=1.68)
    yield rod((-0.4, 1.35, 0), (0.4, 1.35, 0), 0.04, P.WOOD)
