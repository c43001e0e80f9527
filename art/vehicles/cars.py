"""The cars that can be driven. Each body points along +z with its wheels left off: the car spins and steers
those itself, each from a model of its own, centred on its hub."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder, profile, rod, torus

# See-through, so that the people inside show.
WINDOWS = Material("Glass", 0.15, opacity=0.35)


def glazing(outline, width):
    return profile(outline, width, P.GLASS, 0.04).faded(P.DARK_GLASS, P.GLASS)


def seat(width):
    """A seat whose cushion is 0.5 m up, with its middle at the origin."""
    return join(box(width, 0.14, 0.5, P.CHARCOAL, 0.04).at(0, 0.43, 0.02),
                box(width, 0.62, 0.14, P.CHARCOAL, 0.04).at(0, 0.76, -0.26).turned(x=-10))


def cabin():
    """The seats and the dashboard of the saloon, its driver on the left."""
    return join(
        seat(0.52).at(x=-0.4, z=-0.3),
        seat(0.52).at(x=0.4, z=-0.3),
        seat(1.4).at(z=-1.25),
        box(1.6, 0.2, 0.4, P.BLACK, 0.05).at(0, 0.9, 0.8),
    )


def lamps(length, height):
    lamp = box(0.36, 0.15, 0.08, P.LAMPLIGHT, 0.02).at(0.58, height, length / 2 - 0.015).both_sides()
    return join(lamp, lamp.painted(P.RED).turned(y=180))


@model
def saloon_body():
    color = P.BLUE
    body = [(-2.05, 0.28), (2.05, 0.28), (2.05, 0.76), (1.85, 0.86), (0.95, 0.97), (-1.9, 0.97), (-2.05, 0.85)]
    pillars = [
        [(0.93, 0.95), (1.03, 0.95), (0.42, 1.45), (0.32, 1.45)],
        [(-0.35, 0.95), (-0.25, 0.95), (-0.25, 1.45), (-0.35, 1.45)],
        [(-1.63, 0.95), (-1.35, 0.95), (-0.95, 1.45), (-1.17, 1.45)],
    ]
    yield join(
        box(1.8, 0.18, 0.2, P.CHARCOAL, 0.04).at(y=0.38).row(2, z=4.0),
        box(0.66, 0.14, 0.06, P.CHARCOAL).at(0, 0.66, 2.035),
        lamps(4.1, 0.68),
        profile(body, 1.76, color, 0.07),
        cabin(),
        [profile(pillar, 0.07, color).row(2, x=1.5) for pillar in pillars],
        box(1.58, 0.07, 1.62, color, 0.025).at(0, 1.46, -0.37),
        box(0.16, 0.1, 0.07, color).at(0.93, 1.03, 0.75).both_sides(),
    )
    yield Node("Glass", glazing([(-1.6, 0.95), (1, 0.95), (0.4, 1.44), (-1.15, 1.44)], 1.54), material=WINDOWS)


@model
def saloon_steering_wheel():
    """Centred on its hub, facing the driver along -z; the column runs forward and down to the dashboard."""
    return join(torus(0.18, 0.022, P.BLACK, 20).turned(x=90), box(0.3, 0.03, 0.03, P.BLACK),
                rod((0, 0, 0), (0, -0.12, 0.3), 0.03, P.CHARCOAL))


@model
def saloon_wheel():
    tyre = cylinder(0.34, 0.24, P.BLACK, 14, bevel=0.04).at(y=-0.12) + cylinder(0.19, 0.255, P.STEEL, 8).at(y=-0.1275)
    return tyre.turned(z=-90)
