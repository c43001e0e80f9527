"""A red jerry can, standing on the ground: the fuel that a driven vehicle takes by running into it."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, box, cylinder, rod


@model
def fuel_can():
    yield block(0.34, 0.44, 0.16, P.RED, 0.03)
    yield box(0.3, 0.02, 0.17, P.shade(P.RED, 0.8)).at(y=0.22)
    yield rod((-0.1, 0.47, 0), (0.04, 0.47, 0), 0.018, P.RED, 6)
    yield rod((-0.1, 0.44, 0), (-0.1, 0.47, 0), 0.018, P.RED, 6).both_sides().at(x=-0.03)
    yield cylinder(0.03, 0.07, P.YELLOW, 8).turned(z=30).at(0.12, 0.42, 0)
