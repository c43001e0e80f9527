"""The shapes that models are put together from. Round ones have y as their axis."""

import functools
import math

import numpy as np

from toolkit.mesh import Mesh, join, normalized


def loft(rings, color, caps=True):
    """A skin over rings of equally many points, which run from +x towards +z when stacked upwards."""
    rings = np.asarray(rings, dtype=float)
    following = np.roll(rings, -1, axis=1)
    triangles = [
        np.stack([rings[:-1], rings[1:], following[1:]], axis=2),
        np.stack([rings[:-1], following[1:], following[:-1]], axis=2),
    ]
    if caps:
        for ring in (rings[0], rings[-1][::-1]):
            triangles.append(np.stack([np.broadcast_to(ring[0], ring[2:].shape), ring[1:-1], ring[2:]], axis=1))
    return Mesh.from_triangles(np.concatenate([part.reshape(-1, 3, 3) for part in triangles]), color)


@functools.cache
def box(width, height, depth, color, bevel=0):
    """A box centred on the origin, its edges cut back by `bevel`."""
    x, y, z = width / 2, height / 2, depth / 2

    def ring(level, inset):
        a, b = x - inset, z - inset
        cut = bevel - inset
        corners = [(a, b - cut), (a - cut, b), (cut - a, b), (-a, b - cut)]
        return [(u, level, v) for u, v in corners + [(-u, -v) for u, v in corners]]

    return loft([ring(-y, bevel), ring(bevel - y, 0), ring(y - bevel, 0), ring(y, bevel)], color)


def block(width, height, depth, color, bevel=0):
    """A box that stands on y = 0."""
    return box(width, height, depth, color, bevel).at(y=height / 2)


@functools.cache
def panel(width, height, color):
    """An upright rectangle, centred on the origin and seen from +z."""
    x, y = width / 2, height / 2
    return Mesh.from_faces([[(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)]], color)


@functools.cache
def tile(width, depth, color):
    """A level rectangle, centred on the origin and seen from above."""
    x, z = width / 2, depth / 2
    return Mesh.from_faces([[(-x, 0, -z), (-x, 0, z), (x, 0, z), (x, 0, -z)]], color)


def circle(radius, sides, start=0.5):
    """Points on a circle, the first `start` steps round from +x."""
    angles = (np.arange(sides) + start) * math.tau / sides
    return np.stack([np.cos(angles), np.sin(angles)], axis=1) * radius


def lathe(profile, color, sides=12, caps=True):
    """A solid of revolution from (radius, y) pairs, listed from the bottom up."""
    unit = circle(1, sides)
    return loft([np.insert(unit * radius, 1, y, axis=1) for radius, y in profile], color, caps)


def cylinder(radius, height, color, sides=12, top=None, bevel=0):
    """Stands on y = 0. `top` is the upper radius, if it differs; 0 makes a cone."""
    top = radius if top is None else top
    return lathe([(radius - bevel, 0), (radius, bevel), (top, height - bevel), (top - bevel, height)], color, sides)


def sphere(radius, color, sides=10, rings=6):
    angles = np.linspace(0, math.pi, rings + 1)
    return lathe(zip(radius * np.sin(angles), -radius * np.cos(angles)), color, sides, caps=False)


def torus(radius, thickness, color, sides=16, rings=6):
    """A ring lying flat; `thickness` is the radius of its tube."""
    section = circle(thickness, rings) + (radius, 0)
    return lathe([*section, section[0]], color, sides, caps=False)


def rod(start, end, radius, color, sides=6, end_radius=None):
    """A cylinder from one point to another."""
    span = np.subtract(end, start, dtype=float)
    along = normalized(span)
    across = normalized(np.cross(along, (0, 0, 1) if abs(along[2]) < 0.99 else (1, 0, 0)))
    frame = np.array([across, along, np.cross(across, along)])
    upright = cylinder(radius, np.linalg.norm(span), color, sides, end_radius)
    return Mesh(upright.positions @ frame + start, upright.normals @ frame, upright.colors)


def pipe(points, radius, color, sides=6):
    """Rods joined end to end."""
    return join(rod(start, end, radius, color, sides) for start, end in zip(points, points[1:]))


def extrude(outline, depth, color, bevel=0):
    """An outline of (x, y) points, convex or not, given a thickness along z, centred on z = 0."""
    outline = np.asarray(outline, dtype=float)
    if _cross(outline, np.roll(outline, -1, axis=0)).sum() < 0:
        outline = outline[::-1]
    face = _inset(outline, bevel)
    z = depth / 2
    layers = [(face, z), (outline, z - bevel), (outline, bevel - z), (face, -z)]
    rings = [np.insert(points, 2, level, axis=1) for points, level in layers]
    triangles = np.array(_triangulate(outline))
    ends = np.concatenate([rings[0][triangles], rings[-1][triangles[:, ::-1]]])
    return loft(rings, color, caps=False) + Mesh.from_triangles(ends, color)


def profile(outline, width, color, bevel=0):
    """A side view of (z, y) points given a width along x: for guns, ramps and vehicles."""
    return extrude(outline, width, color, bevel).turned(y=-90)


def _cross(first, second):
    return first[..., 0] * second[..., 1] - first[..., 1] * second[..., 0]


def _inset(outline, distance):
    edges = normalized(np.roll(outline, -1, axis=0) - outline)
    inward = edges[:, ::-1] * (-1, 1)
    previous = np.roll(inward, 1, axis=0)
    mitres = (inward + previous) / np.maximum(1 + (inward * previous).sum(axis=1, keepdims=True), 0.3)
    return outline + mitres * distance


def _triangulate(outline):
    """Index triples that cover an anticlockwise outline, found by clipping its ears."""
    points = [complex(x, y) for x, y in outline]

    def side(a, b, c):
        return ((points[b] - points[a]).conjugate() * (points[c] - points[a])).imag

    def is_ear(a, b, c):
        others = (p for p in remaining if p not in (a, b, c))
        return side(a, b, c) >= 0 and not any(min(side(a, b, p), side(b, c, p), side(c, a, p)) >= 0 for p in others)

    remaining = list(range(len(points)))
    triangles = []
    while len(remaining) > 2:
        corners = ((remaining[i - 2], remaining[i - 1], remaining[i]) for i in range(len(remaining)))
        ear = next((corner for corner in corners if is_ear(*corner)), None)
        if ear is None:
            raise ValueError("the outline crosses itself")
        triangles.append(ear)
        remaining.remove(ear[1])
    return triangles
