"""The creature template's rig: named skins on a skeleton of its own, and clips written as functions of their phase.

A creature faces +z with its origin on the ground. Its top bone is `Root`, whose travel in a clip becomes root motion.
A pose gives, for each bone it moves, a rotation matrix a frame (or one for all), relative to the bone's parent; at
rest no bone is rotated. Every creature's controller reads the parameters "Horizontal", "Vertical", "State",
"Grounded" and "Movement" (assets/animators/creature/).
"""

import numpy as np

from figure.rotations import about, euler, quaternions
from toolkit.skinning import Skeleton, encode_clips, encode_model

FRAME_RATE = 60


def skeleton(bones):
    """From (name, parent, rest position in the model) triples, parents first."""
    return Skeleton({name: parent for name, parent, _ in bones}, {name: np.array(at, float) for name, _, at in bones})


def model(bones, skins):
    """The file for named skins (a "Body" and any others) on the bones."""
    return encode_model(bones, skins)


def phases(seconds):
    times = np.linspace(0, seconds, round(seconds * FRAME_RATE) + 1)
    return times, times / seconds


def pitched(degrees):
    """Positive tips the bone's far end down and back: a hanging leg swings back, the spine leans forward."""
    return euler(np.stack(np.broadcast_arrays(degrees, 0, 0), axis=-1))


def turned(axis, degrees):
    return about(np.broadcast_to(np.asarray(axis, float), np.shape(degrees) + (3,)), degrees)


def clip(bones, name, seconds, pose, speed=0.0, loop=True, offsets=None):
    """A clip from `pose(phase)`, a map of bone to rotations; `offsets(phase)` moves bones from their rest places.

    `speed` is the root's travel forward, metres a second.
    """
    times, phase = phases(seconds)
    frames = len(times)
    rotations = {}
    for bone, rotation in pose(phase).items():
        rotation = np.broadcast_to(rotation, (frames, 3, 3))
        rotations[bone] = quaternions(rotation)
    positions = {"Root": np.column_stack([np.zeros(frames), np.zeros(frames), speed * times])}
    for bone, offset in (offsets(phase) if offsets else {}).items():
        parent = bones.parents[bone]
        rest = bones.rest_positions[bone] - (bones.rest_positions[parent] if parent else 0)
        positions[bone] = rest + np.broadcast_to(offset, (frames, 3))
    return name, times, rotations, positions, {"loop": loop, "events": [], "marks": {}}


def clips(bones, animations):
    return encode_clips(bones, animations)


def stride(phase, offset, duty):
    """For a leg whose step starts at `offset`: from 1 (forward) down to -1 (back) while its foot is down, for `duty` of
    the cycle, and back up to 1 through the air; and how high the foot is lifted, from 0 to 1."""
    share = (phase - offset) % 1.0
    down = share < duty
    planted = 1 - 2 * share / duty
    through_air = (share - duty) / (1 - duty)
    swing = -np.cos(np.pi * through_air)
    lift = np.where(down, 0, np.sin(np.pi * through_air))
    return np.where(down, planted, swing), lift
