"""Street furniture and signs. Each stands on its origin and faces +z."""

from city.interiors import legs
from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.lettering import lettering
from toolkit.mesh import join
from toolkit.shapes import block, box, cylinder, extrude, lathe, panel, pipe, profile, rod, sphere

IRON = P.mix(P.NAVY, P.CHARCOAL, 0.5)


def disc(radius, color, sides=16):
    """A thin plate that faces +z."""
    return cylinder(radius, 0.02, color, sides).turned(x=90)


def sign_post(*faces):
    """A pole that carries flat layers, listed from the back."""
    return cylinder(0.04, 2.9, P.STEEL, 6), [face.at(0, 2.55, 0.04 + 0.015 * index) for index, face in enumerate(faces)]


@model
def street_lamp():
    yield lathe([(0.17, 0), (0.17, 0.15), (0.11, 0.25), (0.1, 1), (0.065, 1.15), (0.05, 5.2)], IRON, 8)
    yield pipe([(0, 5.15, 0), (0, 5.65, 0.25), (0, 5.85, 0.8), (0, 5.85, 1.3)], 0.045, IRON)
    yield box(0.36, 0.14, 0.85, IRON, 0.05).at(0, 5.85, 1.6)
    yield box(0.26, 0.08, 0.62, P.LAMPLIGHT, 0.02).at(0, 5.77, 1.62)

    banner = extrude([(-0.3, 0), (-0.3, -1.4), (0, -1.15), (0.3, -1.4), (0.3, 0)], 0.02, P.ORANGE)
    emblem = box(0.26, 0.26, 0.04, P.WHITE).turned(z=45).at(y=-0.5)
    yield join(banner, emblem, box(0.8, 0.04, 0.04, IRON)).turned(y=90).at(0, 4.7, -0.42)


@model
def traffic_light():
    lenses = [disc(0.11, P.shade(color, 0.5), 10).at(0, y, 0.15) for y, color in ((0.3, P.RED), (0, P.YELLOW))]
    head = join(box(0.38, 1, 0.3, P.CHARCOAL, 0.04), box(0.54, 1.16, 0.04, P.YELLOW), lenses)
    go = disc(0.11, P.GREEN, 10).at(0, -0.3, 0.15)
    places = ((4, 5.2, 0.15), (0, 2.8, 0.22))
    yield cylinder(0.1, 5.4, IRON, 8, top=0.07)
    yield rod((0, 5.2, 0), (4, 5.3, 0), 0.055, IRON)
    yield [head.at(*at) for at in places]
    yield Node("Lamps", join(go.at(*at) for at in places), material=Material("Go", emission=P.MINT))


@model
def bench():
    feet = [(-0.3, 0), (-0.22, 0), (-0.15, 0.34), (0.17, 0.34), (0.2, 0), (0.27, 0)]
    side = feet + [(0.25, 0.42), (-0.19, 0.42), (-0.28, 0.88), (-0.34, 0.88), (-0.25, 0.4)]
    slat = box(1.9, 0.04, 0.13, P.WOOD, 0.01)
    yield profile(side, 0.06, IRON).row(2, x=1.55)
    yield slat.row(3, z=0.155).at(0, 0.44, 0.05)
    yield slat.row(2, z=0.17).turned(x=79).at(0, 0.72, -0.23)


@model
def litter_bin():
    yield cylinder(0.24, 0.8, P.TEAL, 10, top=0.29)
    yield cylinder(0.31, 0.1, IRON, 10, bevel=0.03).at(y=0.8)
    yield cylinder(0.2, 0.01, P.BLACK, 10).at(y=0.9)


@model
def hydrant():
    body = [(0.17, 0), (0.17, 0.06), (0.12, 0.08), (0.12, 0.55), (0.16, 0.57), (0.13, 0.68), (0.04, 0.76), (0.04, 0.82)]
    yield lathe(body, P.RED, 8)
    yield rod((-0.2, 0.43, 0), (0.2, 0.43, 0), 0.055, P.WHITE)
    yield rod((0, 0.38, 0), (0, 0.38, 0.19), 0.07, P.WHITE)


@model
def bollard():
    return cylinder(0.09, 0.9, IRON, 8, bevel=0.03), cylinder(0.095, 0.08, P.YELLOW, 8).at(y=0.7)


@model
def post_box():
    yield legs(0.4, 0.36, 0.25, 0.06, IRON)
    yield block(0.55, 1, 0.5, P.BLUE, 0.08).at(y=0.22)
    yield panel(0.34, 0.06, P.BLACK).at(0, 1.02, 0.26)
    yield lettering("POST", 0.08, P.WHITE).at(0, 0.78, 0.26)


@model
def parasol_table():
    canopy = cylinder(1.35, 0.5, P.RED, 8, top=0)
    seat = cylinder(0.03, 0.44, IRON, 5) + cylinder(0.2, 0.05, P.WOOD, 8).at(y=0.44)
    yield cylinder(0.025, 2.4, P.WHITE, 6)
    yield cylinder(0.25, 0.05, IRON, 8)
    yield cylinder(0.5, 0.04, P.WHITE, 12).at(y=0.74)
    yield canopy.at(y=2.15)
    yield cylinder(1.35, 0.12, P.WHITE, 8).at(y=2.03)
    yield seat.at(x=0.85).around(3)


@model
def bus_shelter():
    yield legs(3.8, 1.3, 2.5, 0.08, IRON)
    yield block(4.3, 0.14, 1.8, P.ORANGE, 0.04).at(y=2.5)
    yield box(2.8, 0.06, 0.4, P.WOOD).at(0, 0.46, -0.4)
    yield legs(2.4, 0.2, 0.44, 0.05, IRON).at(z=-0.4)
    yield box(1, 0.36, 0.06, P.NAVY).at(0, 2.82, 0.8)
    yield lettering("BUS", 0.2, P.WHITE).at(0, 2.82, 0.85)
    yield Node("Glass", box(3.7, 2, 0.02, P.SKY).at(0, 1.3, -0.65), material=Material("Glass", 0.15, opacity=0.35))


@model
def fountain():
    yield lathe([(3, 0), (3, 0.45), (3.1, 0.45), (3.1, 0.6), (2.65, 0.6), (2.65, 0.2)], P.WHITE, 16, caps=False)
    bowls = [(0.7, 0), (0.35, 0.9), (0.3, 1.5), (1.3, 1.9), (1.3, 2), (0.2, 2), (0.15, 2.7), (0.6, 2.95)]
    yield lathe(bowls, P.STONE, 12)
    jet = pipe([(1.25, 2, 0), (1.55, 1.85, 0), (1.8, 1.3, 0), (1.92, 0.4, 0)], 0.04, P.mix(P.WATER, P.WHITE, 0.6), 4)
    yield cylinder(2.7, 0.42, P.WATER, 16)
    yield cylinder(1.2, 0.02, P.WATER).at(y=2)
    yield jet.around(8)
    yield sphere(0.3, P.YELLOW).at(y=3.2)


@model
def bunting():
    """Spans 24 m along x, hanging from y = 0."""
    points = [(x, ((x / 12) ** 2 - 1) * 1.3, 0) for x in (step * 0.75 - 12 for step in range(33))]
    colors = (P.RED, P.YELLOW, P.TEAL, P.WHITE, P.ORANGE, P.BLUE)
    flag = extrude([(-0.22, 0), (0, -0.55), (0.22, 0)], 0.01, P.WHITE)
    yield pipe(points[::2], 0.015, P.CHARCOAL, 3)
    yield [flag.painted(colors[index % len(colors)]).at(*point) for index, point in enumerate(points[1:-1])]


@model
def stop_sign():
    return sign_post(disc(0.42, P.WHITE, 8), disc(0.38, P.RED, 8), lettering("STOP", 0.15, P.WHITE).at(z=0.02))


@model
def no_entry_sign():
    return sign_post(disc(0.38, P.WHITE), disc(0.35, P.RED), box(0.5, 0.12, 0.03, P.WHITE))


@model
def parking_sign():
    return sign_post(box(0.66, 0.66, 0.02, P.WHITE), box(0.6, 0.6, 0.02, P.BLUE), lettering("P", 0.36, P.WHITE))


@model
def signboard():
    """A blank board, 4.4 by 1.1 m, centred 2.9 m up. Its template adds the words to both faces."""
    yield block(0.14, 3.5, 0.14, IRON).row(2, x=4.6)
    yield block(0.34, 0.2, 0.34, P.CONCRETE, 0.04).row(2, x=4.6)
    yield box(4.46, 1.1, 0.1, P.NAVY).at(y=2.9)
    yield box(4.9, 0.14, 0.24, P.ORANGE, 0.03).at(y=3.52)
    yield box(4.46, 0.06, 0.14, P.WHITE).at(y=2.33)
