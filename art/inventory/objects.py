"""The small things that the inventory stores, each a hand's size and standing on its origin, for pickups and for
the inventory's preview."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, box, cylinder, lathe, sphere, torus


@model
def battery():
    yield cylinder(0.06, 0.2, P.GREEN, 14, bevel=0.008)
    yield cylinder(0.061, 0.05, P.CHARCOAL, 14).at(y=0.15)
    yield cylinder(0.022, 0.02, P.STEEL, 8).at(y=0.2)


@model
def key():
    yield torus(0.05, 0.016, P.YELLOW, 14, 6).turned(x=90).at(y=0.2)
    yield box(0.02, 0.16, 0.016, P.YELLOW).at(y=0.08)
    yield box(0.05, 0.02, 0.016, P.YELLOW).at(0.02, 0.02).row(2, y=0.045)


@model
def medkit():
    yield block(0.3, 0.18, 0.12, P.WHITE, bevel=0.015)
    yield box(0.12, 0.035, 0.004, P.RED).at(y=0.09, z=0.061)
    yield box(0.035, 0.12, 0.004, P.RED).at(y=0.09, z=0.061)
    yield box(0.12, 0.02, 0.02, P.CHARCOAL).at(y=0.19)


@model
def ammo_box():
    yield block(0.26, 0.14, 0.14, P.OLIVE, bevel=0.01)
    yield box(0.1, 0.02, 0.03, P.CHARCOAL).at(y=0.15)
    yield box(0.16, 0.04, 0.004, P.YELLOW).at(y=0.07, z=0.071)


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


@model
def coin_bag():
    yield sphere(0.11, P.LEATHER, 12, 8).scaled(1, 0.85, 1).at(y=0.09)
    yield cylinder(0.04, 0.05, P.LEATHER, 10).at(y=0.16)
    yield torus(0.042, 0.008, P.YELLOW, 12, 4).at(y=0.175)
