"""The maps of the terrains: a height map, whose red is the height, and a weight map, whose red, green, blue and
alpha weigh the layers grass, gravel, earth and paving (the footsteps' terrain layers 0 to 3).

Each map covers its terrain from the object's corner along +x and +z; its bottom row is the terrain's near edge
(the least z), so the arrays are built with z growing upwards and turned over at the end.
"""

import numpy as np

from toolkit.drawing import clouds, ramp, texture

# The park's terrain: 32 m by 36 m from (-16, -18) of the park's middle.
PARK_ORIGIN = (-16, -18)
PARK_SIZE = (32, 36)
PARK_TREES = ((9, 7), (-8, -9), (11, -4), (-12, 9), (-3, -14), (13, 12))

# The footing station's strip: 3 m by 10 m, from (-1.5, -7) of the station.
FOOTING_SIZE = (3, 10)


def world_grid(origin, size, pixels):
    """The x and z of each pixel's centre, in the place's own metres; z grows with the row."""
    columns, rows = pixels
    x = origin[0] + (np.arange(columns) + 0.5) / columns * size[0]
    z = origin[1] + (np.arange(rows) + 0.5) / rows * size[1]
    return np.meshgrid(x, z)


def weights(*layers):
    """RGBA pixels from up to four layer weights, which sum to 1 in each pixel; turned so that row 0 is at the top."""
    stack = np.stack([np.broadcast_to(layer, layers[0].shape) for layer in layers], axis=-1).astype(float)
    stack /= np.maximum(stack.sum(axis=-1, keepdims=True), 1e-6)
    return np.flipud(stack)


def heights(values):
    """Grey pixels whose red is the height share."""
    values = np.flipud(np.clip(values, 0, 1))
    return np.dstack((values, values, values, np.ones_like(values)))


def park_layers(x, z):
    """The share of paving, gravel and earth at each point; grass has the rest."""
    square = (np.abs(x) < 6) & (np.abs(z) < 6)
    south_path = (x > 0) & (x < 12) & (z > -18) & (z < -6)
    paving = (square | south_path).astype(float)
    ring = np.maximum(np.abs(x), np.abs(z))
    gravel = ((ring >= 6) & (ring < 7.6)).astype(float) * (1 - paving)
    beds = np.zeros_like(x)
    for tree_x, tree_z in PARK_TREES:
        beds = np.maximum(beds, ramp(np.hypot(x - tree_x, z - tree_z), 2.2, 1.6))
    beds = np.maximum(beds, ramp(np.hypot((x + 13) / 1.3, z + 2), 3.4, 2.6))  # the west grove
    beds = np.maximum(beds, ramp(np.maximum(np.abs(x + 2) - 3, np.abs(z - 12) - 1.5), 0.6, 0))  # the north garden
    earth = beds * (1 - paving) * (1 - gravel)
    return paving, gravel, earth


@texture
def terrain_park_weights():
    x, z = world_grid(PARK_ORIGIN, PARK_SIZE, (128, 144))
    paving, gravel, earth = park_layers(x, z)
    grass = np.clip(1 - paving - gravel - earth, 0, 1)
    return weights(grass, gravel, earth, paving)


@texture
def terrain_park_height():
    """Gentle hummocks in the grass, level at the paths and the square."""
    x, z = world_grid(PARK_ORIGIN, PARK_SIZE, (65, 73))
    paving, gravel, _ = park_layers(x, z)
    ring = np.maximum(np.abs(x), np.abs(z))
    clear = ramp(ring, 8, 10.5) * (1 - paving) * (1 - gravel)
    edge = ramp(np.minimum.reduce([x + 16, 16 - x, z + 18, 18 - z]), 0, 2.5)
    hummocks = np.resize(clouds(128, seed=11, softness=2.2), (128, 128))[:73, :65]
    return heights(hummocks * clear * edge)


@texture
def terrain_footing_weights():
    """Three bands along the strip: grass, then earth, then gravel."""
    x, z = world_grid((0, 0), FOOTING_SIZE, (16, 64))
    grass = ramp(z, 3.6, 3.2)
    gravel = ramp(z, 6.4, 6.8)
    earth = np.clip(1 - grass - gravel, 0, 1)
    return weights(grass, gravel, earth, np.zeros_like(z))


@texture
def terrain_footing_height():
    x, z = world_grid((0, 0), FOOTING_SIZE, (7, 21))
    return heights(np.zeros_like(z))
