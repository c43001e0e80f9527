"""Vectors and rotation matrices in engine space, one for each frame of a clip."""

import numpy as np

MIRROR = np.array([-1.0, 1.0, 1.0])


def dot(a, b):
    return np.sum(a * b, axis=-1, keepdims=True)


def length(vector):
    return np.sqrt(dot(vector, vector))


def unit(vector):
    return vector / np.maximum(length(vector), 1e-9)


def smoothstep(value, low=0.0, high=1.0):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def columns(*components):
    """Stacks numbers and per-frame arrays into one vector a frame."""
    return np.stack(np.broadcast_arrays(*components), axis=-1).astype(float)


def about(axis, degrees):
    """The rotation about a unit axis."""
    x, y, z = np.moveaxis(np.asarray(axis, float), -1, 0)
    cross = np.stack([columns(0, -z, y), columns(z, 0, -x), columns(-y, x, 0)], axis=-2)
    angle = np.radians(degrees)[..., None, None]
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * (cross @ cross)


def yawed(degrees):
    return about((0, 1, 0), degrees)


def euler(angles):
    """From degrees of (pitch, yaw, roll): positive leans forward, turns right and leans right."""
    pitch, yaw, roll = np.moveaxis(np.asarray(angles, float), -1, 0)
    return yawed(yaw) @ about((1, 0, 0), pitch) @ about((0, 0, -1), roll)


def between(start, end):
    """The shortest rotation from one unit vector to another."""
    angle = np.degrees(np.arccos(np.clip(dot(start, end)[..., 0], -1, 1)))
    return about(unit(np.cross(start, end)), angle)


def from_axes(x, y):
    return np.stack([x, y, np.cross(x, y)], axis=-1)


def inverse(rotation):
    return np.swapaxes(rotation, -1, -2)


def rotate(rotation, vector):
    return (rotation @ np.asarray(vector, float)[..., None])[..., 0]


def mirrored(rotation):
    """The same rotation seen in a mirror that swaps left and right."""
    return rotation * MIRROR * MIRROR[:, None]


def quaternions(rotations):
    """(x, y, z, w) for each frame, with signs chosen so that neighbours blend the short way."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = np.moveaxis(rotations, 0, -1)
    candidates = np.stack([
        columns(1 + xx - yy - zz, xy + yx, xz + zx, zy - yz),
        columns(xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx),
        columns(xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy),
        columns(zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz),
    ], axis=1)
    best = np.argmax(np.einsum("fii->fi", candidates), axis=1)
    result = unit(candidates[np.arange(len(best)), best])
    previous = np.vstack([(0, 0, 0, 1), result[:-1]])
    return result * np.cumprod(np.where(dot(result, previous) < 0, -1, 1), axis=0)


def partial(rotations, share):
    """A share (0 to 1) of each frame's rotation."""
    quaternion = quaternions(rotations)
    quaternion *= np.where(quaternion[:, 3:] < 0, -1, 1)
    angle = 2 * np.degrees(np.arccos(np.clip(quaternion[:, 3], -1, 1)))
    return about(unit(quaternion[:, :3]), angle * share)
