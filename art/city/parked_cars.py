"""Cars that only decorate a street. Each points along +z."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder, profile


def running_gear(length, wheelbase):
    wheel = (cylinder(0.34, 0.24, P.BLACK, 12, bevel=0.04) + cylinder(0.19, 0.255, P.STEEL, 8)).turned(z=-90)
    lamp = box(0.36, 0.15, 0.08, P.LAMPLIGHT, 0.02).at(0.58, 0.68, length / 2 - 0.015).both_sides()
    return join(
        wheel.at(0.68, 0.34).row(2, z=wheelbase).both_sides(),
        box(1.8, 0.18, 0.2, P.CHARCOAL, 0.04).at(y=0.38).row(2, z=length - 0.1),
        box(0.66, 0.14, 0.06, P.CHARCOAL).at(0, 0.66, length / 2 - 0.015),
        lamp,
        lamp.painted(P.RED).turned(y=180),
    )


def glazing(outline, width):
    return profile(outline, width, P.GLASS, 0.04).faded(P.DARK_GLASS, P.GLASS)


def saloon(color):
    body = [(-2.05, 0.28), (2.05, 0.28), (2.05, 0.76), (1.85, 0.86), (0.95, 0.97), (-1.9, 0.97), (-2.05, 0.85)]
    pillars = [
        [(0.93, 0.95), (1.03, 0.95), (0.42, 1.45), (0.32, 1.45)],
        [(-0.35, 0.95), (-0.25, 0.95), (-0.25, 1.45), (-0.35, 1.45)],
        [(-1.63, 0.95), (-1.35, 0.95), (-0.95, 1.45), (-1.17, 1.45)],
    ]
    return join(
        running_gear(4.1, 2.6),
        profile(body, 1.76, color, 0.07),
        glazing([(-1.6, 0.95), (1, 0.95), (0.4, 1.44), (-1.15, 1.44)], 1.54),
        [profile(pillar, 0.07, color).row(2, x=1.5) for pillar in pillars],
        box(1.58, 0.07, 1.62, color, 0.025).at(0, 1.46, -0.37),
        box(0.16, 0.1, 0.07, color).at(0.93, 1.03, 0.75).both_sides(),
    )


@model
def car_red():
    return saloon(P.RED)


@model
def car_blue():
    return saloon(P.BLUE)


@model
def taxi():
    yield saloon(P.YELLOW)
    yield box(0.55, 0.16, 0.2, P.WHITE, 0.03).at(0, 1.57, -0.3)
    yield box(1.78, 0.08, 1.7, P.BLACK).at(y=0.74)


@model
def van():
    body = [(-2.3, 0.28), (2.3, 0.28), (2.3, 0.95), (1.85, 1.2), (1.35, 2.05), (-2.3, 2.05)]
    yield running_gear(4.6, 3)
    yield profile(body, 1.78, P.WHITE, 0.08)
    yield box(1.8, 0.3, 4.2, P.TEAL).at(0, 0.95, -0.12)
    yield glazing([(0.55, 1.28), (1.68, 1.28), (1.33, 1.88), (0.55, 1.88)], 1.83)
    yield glazing([(1.6, 1.27), (1.84, 1.27), (1.47, 1.9), (1.3, 1.9)], 1.55)
