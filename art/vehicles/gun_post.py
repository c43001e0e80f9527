"""The gun post: a round concrete plinth inside a ring of sandbags, open at the back for the gunner, and on the plinth
the part that turns, a seat on a footplate with the gun's post in front of it, and the twin-barrelled gun that tilts on
its cradle. The turning part and the gun are models of their own, each at its pivot. It faces +z, its base on the
ground at y = 0."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder

# The plinth's top, where the turning part's pivot sits.
PLINTH = 0.3


@model
def gun_post_plinth():
    """The plinth, 1.6 m across."""
    yield cylinder(0.8, PLINTH, P.CONCRETE, sides=16)


@model
def gun_post_sandbags():
    """Two layers of sandbags round the plinth, 2.1 m across and 0.6 m high."""
    bags = [
        box(0.75, 0.3, 0.35, P.SAND, 0.08).at(0, 0.15 + layer * 0.3, 1.05).turned(y=angle)
        for angle in (0, 40, 80, 120, 240, 280, 320)
        for layer in (0, 1)
    ]
    yield join(*bags)


@model
def gun_post_chassis():
    """The footplate, the seat with its cushion 0.45 m up and its back, and the gun's post, whose top, the cradle's
    pivot, is 0.95 m up and 0.45 m ahead."""
    yield join(
        cylinder(0.55, 0.05, P.CHARCOAL, sides=16),
        box(0.1, 0.4, 0.1, P.STEEL).at(0, 0.22, -0.25),
        box(0.5, 0.08, 0.45, P.CHARCOAL, 0.03).at(0, 0.45, -0.25),
        box(0.5, 0.5, 0.08, P.CHARCOAL, 0.03).at(0, 0.74, -0.5),
        box(0.12, 0.85, 0.12, P.STEEL).at(0, 0.47, 0.45),
    )


@model
def gun_post_gun():
    """The breech on its cradle's pivot, the barrels out along +z to 1.25 m, and the grips the gunner holds behind it,
    0.3 m either side."""
    yield join(
        box(0.45, 0.28, 0.6, P.OLIVE, 0.05),
        cylinder(0.045, 0.95, P.BLACK, sides=8).turned(x=90).at(0.09, 0, 0.3).both_sides(),
        box(0.6, 0.04, 0.06, P.CHARCOAL).at(0, -0.06, -0.25),
        box(0.05, 0.16, 0.05, P.BLACK).at(0.3, -0.1, -0.25).both_sides(),
        box(0.46, 0.02, 0.1, P.RED).at(0, 0.15, 0.1),
    )


@model
def gun_post_shielded_gun():
    """The same gun behind an armoured shield, 1 m wide, that the barrels pass through, for the built variant."""
    yield join(
        box(0.45, 0.28, 0.6, P.OLIVE, 0.05),
        cylinder(0.05, 0.95, P.BLACK, sides=8).turned(x=90).at(0.09, 0, 0.3).both_sides(),
        box(1.0, 0.7, 0.05, P.SLATE, 0.02).at(0, 0.12, 0.45),
        box(0.6, 0.04, 0.06, P.CHARCOAL).at(0, -0.06, -0.25),
        box(0.05, 0.16, 0.05, P.BLACK).at(0.3, -0.1, -0.25).both_sides(),
    )
