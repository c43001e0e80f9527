"""Things to combine in the inventory, each a hand's size and standing on its origin."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import cylinder, lathe, sphere


@model
def herb():
    yield cylinder(0.01, 0.14, P.PINE, 6).at(y=0.0)
    yield sphere(0.045, P.LEAF, 8, 5).scaled(1.4, 0.5, 1).at(0.04, 0.1)
    yield sphere(0.045, P.LIME, 8, 5).scaled(1.4, 0.5, 1).at(-0.04, 0.14)
    yield sphere(0.04, P.LEAF, 8, 5).scaled(1, 0.6, 1.4).at(0, 0.18, 0.03)


@model
def water_flask():
    yield lathe([(0, 0), (0.07, 0), (0.08, 0.04), (0.08, 0.14), (0.04, 0.19), (0.025, 0.21), (0, 0.21)], P.GLASS, 14)
    yield cylinder(0.081, 0.07, P.WATER, 14).at(y=0.04)
    yield cylinder(0.028, 0.04, P.DARK_WOOD, 8).at(y=0.2)


@model
def potion():
    yield lathe([(0, 0), (0.05, 0), (0.08, 0.05), (0.08, 0.1), (0.03, 0.15), (0.02, 0.2), (0, 0.2)], P.PURPLE, 14)
    yield cylinder(0.024, 0.04, P.DARK_WOOD, 8).at(y=0.19)
