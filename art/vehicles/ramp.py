"""The circuit's jump: a tabletop that a car drives up, leaves at speed over its flat top, and lands on the far side
of. It runs along +z from its foot at the origin; `RISE` high, it is `RUN` long up each slope."""

from toolkit import palette as P
from toolkit.gltf import Node, model
from toolkit.mesh import join
from toolkit.shapes import box, profile

RISE = 1.0
RUN = 5.0
TABLE = 6.0
WIDTH = 4.0


@model
def jump_ramp():
    length = 2 * RUN + TABLE
    outline = [(0, 0), (length, 0), (RUN + TABLE, RISE), (RUN, RISE)]
    shape = [(z - length / 2, y) for z, y in outline]
    yield profile(shape, WIDTH - 0.3, P.STONE, 0.02).at(z=length / 2)
    yield profile(shape, 0.15, P.YELLOW).at(z=length / 2).at(x=(WIDTH - 0.15) / 2).both_sides()
    # Chevrons painted up the take-off slope, pointing the way to go. A node of their own, so that the collider,
    # which is the hull of the body, stays smooth.
    slope = RISE / RUN
    chevron = join(box(0.9, 0.02, 0.22, P.WHITE).turned(y=35 * side).at(0.35 * side, 0, 0) for side in (-1, 1))
    yield Node("Chevrons", join(chevron.turned(x=-11.3).at(0, z * slope + 0.015, z) for z in (1.2, 2.5, 3.8)))
