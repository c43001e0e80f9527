"""Trees and other greenery."""

import random

from city.roofs import rim
from toolkit import palette as P
from toolkit.gltf import model
from toolkit.shapes import block, box, cylinder, rod, sphere, tile


def foliage(radius, color, seed):
    ball = sphere(radius, color, 8, 5).turned(17 * seed, 40 * seed, 0).roughened(radius * 0.11, seed)
    return ball.faded(P.shade(color, 0.82), P.mix(color, P.LAMPLIGHT, 0.15))


def broadleaf(color, seed):
    yield cylinder(0.22, 3.6, P.BARK, 7, top=0.12)
    yield foliage(1.55, color, seed).at(y=4.9)
    for index, (radius, height) in enumerate(((1.15, 3.9), (1.0, 4.3), (1.1, 3.7))):
        bough = rod((0, 2.2, 0), (1.1, height, 0), 0.09, P.BARK, 5, 0.05)
        yield (bough + foliage(radius, color, seed + index + 1).at(1.15, height)).turned(y=120 * index + 35 * seed)


@model
def tree():
    return broadleaf(P.LEAF, 1)


@model
def tree_blossom():
    return broadleaf(P.PINK, 5)


@model
def street_tree():
    return *broadleaf(P.LIME, 9), rim(1.4, 1.4, 0.08, 0.12, P.WHITE), tile(1.3, 1.3, P.SOIL).at(y=0.03)


@model
def pine():
    yield cylinder(0.24, 1.8, P.BARK, 6)
    for tier in range(4):
        cone = cylinder(2 - 0.4 * tier, 2.5 - 0.15 * tier, P.PINE, 8, top=0).roughened(0.08, tier)
        yield cone.faded(P.PINE, P.LEAF).turned(y=20 * tier).at(y=1.4 + 1.35 * tier)


@model
def bush():
    yield foliage(0.75, P.LEAF, 2).at(y=0.45)
    yield foliage(0.55, P.LIME, 3).at(0.7, 0.3, 0.2)
    yield foliage(0.5, P.LEAF, 4).at(-0.6, 0.3, -0.3)


@model
def hedge():
    return block(6, 1.1, 0.9, P.LEAF, 0.18).roughened(0.04).faded(P.PINE, P.LEAF)


@model
def planter():
    chance = random.Random(1)
    yield block(2.4, 0.5, 0.9, P.WHITE, 0.04), tile(2.2, 0.7, P.SOIL).at(y=0.51)
    yield [foliage(0.36, P.LEAF, index).at(0.55 * index - 0.82, 0.62) for index in range(4)]
    for _ in range(16):
        color = chance.choice((P.RED, P.YELLOW, P.PINK, P.WHITE))
        bloom = box(0.1, 0.1, 0.1, color).turned(35, chance.uniform(0, 90), 45)
        yield bloom.at(chance.uniform(-1, 1), chance.uniform(0.86, 0.98), chance.uniform(-0.25, 0.25))


@model
def rock():
    return sphere(0.9, P.CONCRETE, 7, 4).roughened(0.16, 3).scaled(1.2, 0.75, 1).at(y=0.35)
