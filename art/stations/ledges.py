"""The ledge station: a wall 3 m high to catch the top of from a jump, with a second wall on its top, set back."""
from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, tile

WIDTH = 8
LOW_HEIGHT, LOW_DEPTH = 3, 4
HIGH_HEIGHT, HIGH_DEPTH = 2.6, 1.5
COPING = 0.2


def wall(height, depth, color):
    """A block standing on its foot's centre, its front face at z = 0, with a yellow band along its top."""
    yield block(WIDTH, height - COPING, depth, color).at(z=depth / 2)
    yield block(WIDTH + 0.02, COPING, depth + 0.02, P.YELLOW).at(y=height - COPING, z=depth / 2)
    yield tile(WIDTH - 0.2, depth - 0.2, P.STONE).at(y=height + 0.005, z=depth / 2)


@model
def ledge_wall():
    """8 m wide, 3 m high and 4 m deep: its top is caught from a standing jump."""
    yield from wall(LOW_HEIGHT, LOW_DEPTH, P.BRICK)
    yield block(WIDTH + 0.02, 0.12, LOW_DEPTH + 0.02, P.CHARCOAL).at(y=0.9, z=LOW_DEPTH / 2)


@model
def ledge_wall_upper():
    """2.6 m higher, and 1.5 m deep: caught from a jump on the wall below."""
    yield from wall(HIGH_HEIGHT, HIGH_DEPTH, P.TERRACOTTA)
