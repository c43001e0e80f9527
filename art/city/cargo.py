"""Crates, barrels and the other things found in yards and at roadworks."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.lettering import lettering
from toolkit.mesh import join
from toolkit.shapes import block, box, cylinder, extrude, lathe, panel, profile, rod


@model
def crate():
    """A metre on each side. Centred on its origin, as it is made to tumble."""
    batten = box(0.13, 1, 0.13, P.DARK_WOOD, 0.012).at(0.435, 0, 0.435).around(4)
    rails = box(0.74, 0.12, 0.12, P.DARK_WOOD).at(0, 0.435, 0.435).around(4)
    woods = (P.shade(P.WOOD, tint) for tint in (1, 1.06, 0.97, 1.04))
    planks = join(panel(0.78, 0.18, wood).at(0, 0.19 * i - 0.285, 0.465) for i, wood in enumerate(woods))
    brace = box(1.05, 0.11, 0.03, P.mix(P.WOOD, P.DARK_WOOD, 0.6)).turned(z=45).at(z=0.475)
    yield box(0.91, 0.91, 0.91, P.shade(P.DARK_WOOD, 0.8))
    yield batten
    yield rails
    yield rails.turned(x=180)
    yield (planks + brace).around(4), planks.turned(x=90), planks.turned(x=-90)


def drum(color, band):
    """0.6 m across and 0.9 m high, centred on its origin."""
    hoops = cylinder(0.31, 0.035, P.shade(color, 0.8), 14).at(y=-0.0175).row(4, y=0.29)
    body = cylinder(0.295, 0.89, color, 14).at(y=-0.445) + cylinder(0.298, 0.26, band, 14).at(y=-0.13)
    return join(body, hoops, cylinder(0.04, 0.02, P.STEEL, 6).at(0.16, 0.45))


@model
def barrel():
    return drum(P.BLUE, P.WHITE)


@model
def barrel_explosive():
    flame = extrude([(0, -0.09), (0.07, -0.04), (0.05, 0.04), (0.02, 0), (0, 0.1), (-0.07, -0.02)], 0.02, P.BLACK)
    return drum(P.RED, P.YELLOW), flame.at(z=0.295).around(4)


@model
def pallet():
    yield block(0.1, 0.1, 1.2, P.DARK_WOOD).row(3, x=0.55)
    yield block(1.2, 0.04, 0.17, P.WOOD).at(y=0.1).row(5, z=0.257)


def shipping_container(color):
    """2.5 by 2.6 by 6 m, with its doors at +z."""
    dark = P.shade(color, 0.8)
    label = box(2.6, 0.7, 0.04, P.WHITE) + lettering("CARGO", 0.4, dark).at(z=0.05)
    return join(
        block(2.36, 2.54, 5.9, color),
        block(0.08, 2.3, 0.2, color).at(1.19, 0.15).row(14, z=0.4).both_sides(),
        block(0.16, 2.6, 0.16, dark).row(2, x=2.34).row(2, z=5.84),
        box(0.14, 0.16, 5.7, dark).at(y=1.3).row(2, x=2.34).row(2, y=2.42),
        box(2.2, 0.16, 0.14, dark).at(y=1.3).row(2, z=5.84).row(2, y=2.42),
        rod((0, 0.15, 2.99), (0, 2.45, 2.99), 0.025, P.STEEL, 4).row(4, x=0.5),
        label.at(0, 1.6, 1.23).turned(y=90).around(2),
    )


@model
def container_red():
    return shipping_container(P.RED)


@model
def container_teal():
    return shipping_container(P.TEAL)


@model
def container_yellow():
    return shipping_container(P.YELLOW)


@model
def dumpster():
    yield profile([(-0.45, 0.15), (0.45, 0.15), (0.58, 1.1), (-0.55, 1.25)], 1.9, P.GREEN, 0.03)
    yield box(0.94, 0.07, 1.22, P.CHARCOAL, 0.02).turned(x=7.5).at(y=1.21).row(2, x=0.98)
    yield rod((-0.04, 0.08, 0), (0.04, 0.08, 0), 0.08, P.BLACK, 8).row(2, x=1.5).row(2, z=0.7)


@model
def concrete_barrier():
    section = [(-0.32, 0), (0.32, 0), (0.32, 0.15), (0.14, 0.4), (0.1, 1), (-0.1, 1), (-0.14, 0.4), (-0.32, 0.15)]
    stripe = extrude([(-0.24, 0.62), (0.04, 0.62), (0.24, 0.9), (-0.04, 0.9)], 0.26, P.ORANGE)
    return profile(section, 3, P.mix(P.CONCRETE, P.WHITE, 0.4), 0.02), stripe.row(5, x=0.56)


@model
def road_barrier():
    plank = join(box(0.3, 0.22, 0.04, P.WHITE if i % 2 else P.RED).at(x=0.3 * i - 0.9) for i in range(7))
    trestle = rod((0, 0, 0.3), (0, 1.1, 0.03), 0.025, P.STEEL, 4).around(2)
    return plank.at(y=0.95), trestle.row(2, x=1.7), cylinder(0.07, 0.13, P.YELLOW, 8, bevel=0.02).at(0.85, 1.1)


@model
def traffic_cone():
    yield block(0.4, 0.04, 0.4, P.CHARCOAL, 0.01)
    yield cylinder(0.15, 0.7, P.ORANGE, 10, top=0.03)
    yield lathe([(0.1, 0.33), (0.076, 0.47)], P.WHITE, 10)
