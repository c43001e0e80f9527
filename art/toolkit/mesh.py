"""Vertex-coloured triangle meshes, in engine space: metres, x right, y up, z forward."""

import numpy as np

from toolkit import rotation


def normalized(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


class Mesh:
    """Loose triangles: each three rows of `positions`, `normals` and `colors` (sRGB) make one.

    A triangle a, b, c faces along cross(b - a, c - a). Meshes never change: every operation
    returns a new one, and `+` joins two.
    """

    def __init__(self, positions, normals, colors):
        self.positions = positions
        self.normals = normals
        self.colors = colors

    @staticmethod
    def from_triangles(corners, color):
        """A flat-shaded mesh from an array of shape (triangles, 3, 3). Drops those with no area."""
        corners = np.asarray(corners, dtype=float).reshape(-1, 3, 3)
        normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
        solid = np.abs(normals).sum(axis=1) > 1e-12
        positions = corners[solid].reshape(-1, 3)
        return Mesh(positions, np.repeat(normalized(normals[solid]), 3, axis=0), np.full(positions.shape, color))

    @staticmethod
    def from_faces(faces, color):
        """A flat-shaded mesh from convex polygons, each a list of points."""
        fans = [(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)]
        return Mesh.from_triangles(fans, color)

    def __add__(self, other):
        return join(self, other)

    def at(self, x=0, y=0, z=0):
        return Mesh(self.positions + (x, y, z), self.normals, self.colors)

    def turned(self, x=0, y=0, z=0):
        """Rotated about the origin by Euler angles in degrees."""
        turn = rotation.matrix(rotation.euler(x, y, z)).T
        return Mesh(self.positions @ turn, self.normals @ turn, self.colors)

    def scaled(self, x, y=None, z=None):
        """Scaled about the origin, evenly if given one factor. A negative factor mirrors."""
        factors = np.array((x, x, x) if y is None else (x, y, z), dtype=float)
        order = slice(None, None, -1 if factors.prod() < 0 else 1)
        return Mesh((self.positions * factors)[order], normalized(self.normals / factors)[order], self.colors[order])

    def both_sides(self):
        """The mesh together with its mirror image in x."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count):
        """Copies spread evenly about the y axis."""
        return join(self.turned(y=360 * index / count) for index in range(count))

    def row(self, count, x=0, y=0, z=0):
        """Copies a step apart, centred on the original."""
        steps = np.arange(count) - (count - 1) / 2
        return join(self.at(x * step, y * step, z * step) for step in steps)

    def grounded(self):
        """Moved up or down to stand on y = 0."""
        return self.at(y=-self.positions[:, 1].min())

    def warped(self, function):
        """Flat-shaded, with its (n, 3) array of positions passed through a function."""
        corners = function(self.positions.copy()).reshape(-1, 3, 3)
        normals = normalized(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]))
        return Mesh(corners.reshape(-1, 3), np.repeat(normals, 3, axis=0), self.colors)

    def roughened(self, amount, seed=0):
        """With each corner nudged at random, for rocks and foliage."""
        corners, shared = self._shared_corners()
        nudges = np.random.default_rng(seed).uniform(-amount, amount, corners.shape)
        return self.warped(lambda positions: positions + nudges[shared])

    def smoothed(self):
        """With normals averaged wherever triangles share a corner."""
        corners, shared = self._shared_corners()
        sums = np.zeros(corners.shape)
        np.add.at(sums, shared, self.normals)
        return Mesh(self.positions, normalized(sums)[shared], self.colors)

    def painted(self, color):
        return Mesh(self.positions, self.normals, np.full(self.positions.shape, color))

    def faded(self, bottom, top):
        """Painted with a vertical gradient."""
        heights = self.positions[:, 1:2]
        amounts = (heights - heights.min()) / max(np.ptp(heights), 1e-9)
        return Mesh(self.positions, self.normals, np.multiply(bottom, 1 - amounts) + np.multiply(top, amounts))

    def _shared_corners(self):
        return np.unique(self.positions.round(5) + 0.0, axis=0, return_inverse=True)


def join(*parts):
    """One mesh from any number of meshes, or lists of them nested to any depth."""
    meshes = list(_flatten(parts))
    return Mesh(
        np.concatenate([mesh.positions for mesh in meshes]),
        np.concatenate([mesh.normals for mesh in meshes]),
        np.concatenate([mesh.colors for mesh in meshes]),
    )


def _flatten(parts):
    for part in parts:
        if isinstance(part, Mesh):
            yield part
        else:
            yield from _flatten(part)
