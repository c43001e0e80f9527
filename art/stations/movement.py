"""Obstacles of the movement stations."""
from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, tile

TOWER_HEIGHT = 14
CRAWLWAY_CLEARANCE = 1.45


def deck(width, length, top):
    """A yellow-rimmed floor."""
    yield block(width, 0.2, length, P.YELLOW, 0.02).at(y=top - 0.2)
    yield tile(width - 0.4, length - 0.4, P.STONE).at(y=top + 0.01)


@model
def drop_tower():
    """Banded every two metres, so that a height can be read off it."""
    for band in range(TOWER_HEIGHT // 2):
        yield block(3.9, 1.8, 3.9, P.CONCRETE).at(y=band * 2)
        if band * 2 + 2 < TOWER_HEIGHT:
            yield block(3.96, 0.2, 3.96, P.NAVY).at(y=band * 2 + 1.8)
    yield from deck(4, 4, TOWER_HEIGHT)


@model
def moving_platform():
    """Its origin is on its top."""
    yield from deck(3, 3, 0)
    yield block(2.2, 0.15, 2.2, P.NAVY, 0.04).at(y=-0.35)


@model
def lift_ram():
    """Hangs below a moving platform and sinks into the ground with it, so that nobody can get underneath."""
    yield block(2.9, TOWER_HEIGHT, 2.9, P.NAVY).at(y=-TOWER_HEIGHT - 0.2)
    for band in range(1, TOWER_HEIGHT // 2):
        yield block(2.96, 0.2, 2.96, P.STEEL).at(y=-band * 2)


@model
def crawlway():
    yield block(0.4, CRAWLWAY_CLEARANCE, 5, P.CONCRETE).row(2, x=2.6)
    yield block(3, 0.4, 5, P.NAVY).at(y=CRAWLWAY_CLEARANCE)
    yield from deck(3.1, 5.1, CRAWLWAY_CLEARANCE + 0.6)
