"""Particles, decals and screen overlays. Particles are white, to be tinted by their emitter."""

import numpy as np

from toolkit.drawing import clouds, coverage, grid, polar, polar_grid, ramp, texture, tinted
from toolkit.palette import BLACK, CHARCOAL, RED, shade

WHITE = (1, 1, 1)


def ragged_distance(raggedness, seed):
    """The distance from the centre, disturbed by noise."""
    distance, _ = polar_grid()
    return distance * (1 + raggedness * (clouds(seed=seed) - 0.3))


@texture
def particle_glow():
    distance, _ = polar_grid()
    return ramp(distance, 1, 0) ** 2


@texture
def particle_dot():
    distance, _ = polar_grid(64)
    return ramp(distance, 0.95, 0.7)


@texture
def particle_smoke():
    return tinted(WHITE, ramp(ragged_distance(0.7, 3), 0.8, 0.3), 0.75 + 0.25 * clouds(seed=4))


@texture
def particle_flame():
    x, y = grid()
    width = 0.75 * ramp(y, 1.5, -0.6) + 1e-3
    return ramp(np.hypot((x + 0.3 * (clouds(seed=5) - 0.5) * (y + 1)) / width, y), 0.95, 0.4)


@texture
def particle_spark():
    x, y = grid()
    return ramp(np.sqrt(np.abs(x)) + np.sqrt(np.abs(y)), 1.05, 0.55)


@texture
def particle_streak():
    x, y = grid(64)
    return ramp(np.abs(y), 1, 0) ** 2 * ramp(np.abs(x), 1, 0.4)


@texture
def particle_ring():
    distance, _ = polar_grid()
    return ramp(distance, 0.55, 0.88) ** 2 * ramp(distance, 0.98, 0.9)


@texture
def particle_shard():
    return coverage(lambda c: c.polygon(22, 12, 86, 36, 66, 88, 14, 62, rounding=0), 64)


@texture
def muzzle_flash():
    distance, angle = polar_grid()
    reach = 0.4 + 0.58 * (1 - np.abs(np.sin(3.5 * angle))) ** 2 * (0.85 + 0.15 * np.cos(3 * angle))
    return ramp(distance / reach, 1, 0.35)


@texture
def beam():
    _, y = grid(64)
    return ramp(np.abs(y), 1, 0.1) ** 2


@texture
def decal_bullet_hole():
    distance = ragged_distance(0.9, 7)
    return tinted(CHARCOAL, ramp(distance, 0.8, 0.25), 0.2 + 1.6 * ramp(distance, 0.25, 0.4))


@texture
def decal_scorch():
    return tinted(BLACK, 0.9 * ramp(ragged_distance(0.8, 8), 0.85, 0.2))


@texture
def decal_blood():
    distance, _ = polar_grid()
    splat = ramp(clouds(seed=9, softness=1.5) - 0.75 * distance, 0.1, 0.14) * ramp(distance, 1, 0.9)
    return tinted(shade(RED, 0.65), 0.92 * splat)


@texture
def decal_crack():
    def draw(c):
        random = np.random.default_rng(2)
        for bearing in range(0, 360, 40):
            corners = (polar(bearing + random.uniform(-13, 13), reach) for reach in (0, 13, 27, random.uniform(36, 48)))
            c.line(*(value for corner in corners for value in corner), width=1.4)
        c.disc(50, 50, 5)

    return coverage(draw)


@texture
def decal_slash():
    x, y = grid()
    return tinted(BLACK, ramp(np.abs(y - 0.15 * x * x) + 0.1 * x * x, 0.09, 0.03))


@texture
def decal_footprint():
    return coverage(lambda c: c.ellipse(50, 35, 17, 29).box(37, 69, 63, 94, 10), 64)


@texture
def vignette():
    distance, _ = polar_grid(256)
    return ramp(distance, 0.55, 1.4)


@texture
def scope():
    distance, _ = polar_grid(512)
    hairs = coverage(lambda c: c.spokes(4, 0, 50, 0.2).spokes(4, 22, 50, 0.9), 512)
    return tinted((0, 0, 0), np.maximum(hairs, ramp(distance, 0.88, 0.96)))


@texture
def noise():
    return tinted(WHITE, 1, clouds(256, seed=1, softness=1.5))


@texture
def mosaic_tiles():
    """A row of eight square tiles from dark to bright, a dot that grows in each: the mosaic screen effect draws each
    block of the picture as the tile of its brightness."""
    distance, _ = polar_grid(8)
    tiles = [ramp(distance, 0.45 + 0.15 * index, 0.15 + 0.15 * index) for index in range(8)]
    return tinted(WHITE, 1, 0.2 + 0.8 * np.hstack(tiles))
