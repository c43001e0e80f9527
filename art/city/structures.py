"""Stairs, ramps, walls and fences. Walls run along x; slopes rise towards +z."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, box, cylinder, pipe, profile, rod, tile

WIDTH = 3
RISE = 2
RUN = 4
STEPS = 12


@model
def stairs():
    rise, run = RISE / STEPS, RUN / STEPS
    for step in range(STEPS):
        front = step * run - RUN / 2
        yield block(WIDTH, rise * (step + 1), run, P.CONCRETE).at(z=front + run / 2)
        yield box(WIDTH + 0.02, 0.03, 0.07, P.YELLOW).at(0, rise * (step + 1) - 0.01, front + 0.03)
    low, high = (1.42, rise, -1.85), (1.42, RISE, 1.85)
    yield pipe([low, (1.42, rise + 1, -1.85), (1.42, RISE + 1, 1.85), high], 0.03, P.NAVY).both_sides()
    yield rod((1.42, 1, 0), (1.42, 2.08, 0), 0.025, P.NAVY).both_sides()


@model
def ramp():
    """The same size as the stairs, whose collider it also is."""
    slope = [(-RUN / 2, 0), (RUN / 2, 0), (RUN / 2, RISE)]
    return profile(slope, WIDTH - 0.4, P.CONCRETE), profile(slope, 0.2, P.YELLOW).row(2, x=WIDTH - 0.2)


@model
def platform():
    """As high as the stairs and the ramp."""
    yield block(3.9, RISE - 0.2, 3.9, P.CONCRETE)
    yield block(4, 0.2, 4, P.YELLOW, 0.02).at(y=RISE - 0.2)
    yield tile(3.6, 3.6, P.STONE).at(y=RISE + 0.01)


@model
def cube():
    """A plain metre cube, to be scaled into ledges and obstacles."""
    return block(1, 1, 1, P.STONE).faded(P.CONCRETE, P.STONE)


def masonry(height):
    yield block(6, height - 0.12, 0.4, P.BRICK).faded(P.shade(P.BRICK, 0.88), P.BRICK)
    yield block(6, 0.3, 0.46, P.CONCRETE)
    yield block(6, 0.12, 0.52, P.STONE).at(y=height - 0.12)
    yield block(0.4, height + 0.02, 0.56, P.STONE).row(2, x=5.62)


@model
def wall():
    return masonry(3)


@model
def wall_low():
    return masonry(1)


@model
def fence():
    bar = cylinder(0.025, 1.75, P.CHARCOAL, 4, top=0.018)
    yield bar.row(23, x=0.25)
    yield box(6, 0.05, 0.05, P.CHARCOAL).at(y=0.9).row(2, y=1.25)
    yield block(0.1, 1.85, 0.1, P.CHARCOAL).row(2, x=5.9)


@model
def fence_wooden():
    yield block(0.16, 1.2, 0.03, P.WHITE).row(20, x=0.3)
    yield box(6, 0.09, 0.05, P.STONE).at(0, 0.62, -0.04).row(2, y=0.6)


@model
def fence_rail():
    """A field's fence: three posts and two rails, 6 m long and 1.1 m high."""
    yield block(0.14, 1.1, 0.14, P.DARK_WOOD, 0.02).row(3, x=2.93)
    yield box(6, 0.12, 0.05, P.WOOD, 0.01).at(0, 0.45, 0.095).row(2, y=0.45)


@model
def railing():
    yield cylinder(0.03, 1.05, P.NAVY, 6).row(3, x=1.95)
    yield rod((-2, 0.8, 0), (2, 0.8, 0), 0.03, P.YELLOW).row(2, y=0.5)


@model
def ladder():
    """4 m high, climbed from +z."""
    return block(0.05, 4, 0.06, P.YELLOW).row(2, x=0.55), rod((-0.27, 2, 0), (0.27, 2, 0), 0.02, P.STEEL).row(13, y=0.3)
