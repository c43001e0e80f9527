"""The climbing station: a tower with a ladder, a gantry with a rope and a pole, a rail to slide down and a zipline."""
from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, box, cylinder, rod, tile

TOWER_HEIGHT = 4
GANTRY_HEIGHT = 6.2
GANTRY_SPAN = 4
MAST_HEIGHT = 3.2


@model
def climbing_tower():
    """4 m square and as high as the city's ladder, which goes on one of its faces."""
    yield block(3.9, TOWER_HEIGHT - 0.2, 3.9, P.CONCRETE)
    yield block(4, 0.2, 4, P.YELLOW, 0.02).at(y=TOWER_HEIGHT - 0.2)
    yield tile(3.6, 3.6, P.STONE).at(y=TOWER_HEIGHT + 0.01)
    yield block(3.96, 0.2, 3.96, P.NAVY).row(2, y=1.4).at(y=1.2)


@model
def zipline_mast():
    """Stands on a deck; the cable leaves from the middle of its crossbar, along +z."""
    yield block(0.14, MAST_HEIGHT, 0.14, P.NAVY).row(2, x=1.6)
    yield box(1.9, 0.16, 0.16, P.YELLOW).at(y=MAST_HEIGHT)
    yield cylinder(0.09, 0.12, P.STEEL, 8).at(y=MAST_HEIGHT - 0.18)


@model
def zipline_cable():
    """One metre long along +z, stretched to the cable's length."""
    return rod((0, 0, 0), (0, 0, 1), 0.014, P.CHARCOAL, 5)


@model
def zipline_carriage():
    """Two pulleys on the cable at the origin, and a bar 0.55 m below to hang from."""
    yield box(0.08, 0.16, 0.42, P.YELLOW, 0.01).at(y=-0.04)
    yield cylinder(0.05, 0.04, P.STEEL, 10).turned(z=90).at(x=0.02, y=0.01).row(2, z=0.26)
    yield rod((0, -0.1, 0), (0, -0.5, 0), 0.015, P.CHARCOAL)
    yield rod((-0.3, -0.55, 0), (0.3, -0.55, 0), 0.022, P.RED, 8)


@model
def gantry():
    """Two posts and a beam 6.2 m up, from which a rope and a pole hang."""
    yield block(0.2, GANTRY_HEIGHT + 0.2, 0.2, P.NAVY).row(2, z=GANTRY_SPAN)
    yield box(0.24, 0.24, GANTRY_SPAN + 0.4, P.YELLOW).at(y=GANTRY_HEIGHT + 0.1)


@model
def climbing_rope():
    """One metre long along +z, stretched to the rope's length, with a knot at its foot."""
    yield rod((0, 0, 0), (0, 0, 1), 0.028, P.WOOD, 7)


@model
def climbing_pole():
    """From the ground up to the gantry's beam."""
    yield cylinder(0.045, GANTRY_HEIGHT, P.STEEL, 10)
    yield cylinder(0.12, 0.06, P.CHARCOAL, 10)


@model
def grind_rail():
    """Down from a deck 2 m high: 10 m long, along +z, from 2 m to 0.45 m above the ground."""
    yield rod((0, 2.02, 0), (0, 0.42, 10), 0.035, P.STEEL, 8)
    for z, top in ((2.5, 1.62), (5, 1.22), (7.5, 0.82), (10, 0.42)):
        yield block(0.08, top - 0.03, 0.08, P.NAVY).at(z=z)
