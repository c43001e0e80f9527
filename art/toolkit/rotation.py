"""Rotations by the engine's rules: degrees, applied about z, then x, then y."""

import math

import numpy as np


def multiply(first, second):
    """The quaternion (x, y, z, w) that turns by `second` and then by `first`."""
    ax, ay, az, aw = first
    bx, by, bz, bw = second
    return (
        aw * bx + ax * bw + ay * bz - az * by,
        aw * by - ax * bz + ay * bw + az * bx,
        aw * bz + ax * by - ay * bx + az * bw,
        aw * bw - ax * bx - ay * by - az * bz,
    )


def about(axis, degrees):
    """The quaternion of a turn about a unit axis."""
    half = math.radians(degrees) / 2
    return (*(component * math.sin(half) for component in axis), math.cos(half))


def euler(x=0, y=0, z=0):
    """Positive x pitches down, positive y turns right."""
    return multiply(about((0, 1, 0), y), multiply(about((1, 0, 0), x), about((0, 0, 1), z)))


def matrix(quaternion):
    x, y, z, w = quaternion
    return np.array(
        [
            [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
        ]
    )
