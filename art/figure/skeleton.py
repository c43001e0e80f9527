"""The bones that every humanoid shares. At rest they stand in a T with no rotation."""

import numpy as np

from toolkit.skinning import Skeleton

from .rotations import MIRROR, rotate

SIDES = ("Left", "Right")

# Name, parent and position at rest, in metres from the ground between the feet.
_CENTRE = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.98, 0)),
    ("Spine", "Hips", (0, 1.08, 0)),
    ("Chest", "Spine", (0, 1.25, 0)),
    ("Neck", "Chest", (0, 1.51, -0.01)),
    ("Head", "Neck", (0, 1.60, 0)),
]
_RIGHT = [
    ("Eye", "Head", (0.034, 1.688, 0.07)),
    ("Shoulder", "Chest", (0.04, 1.44, 0)),
    ("UpperArm", "Shoulder", (0.19, 1.44, 0)),
    ("LowerArm", "UpperArm", (0.475, 1.44, 0)),
    ("Hand", "LowerArm", (0.735, 1.44, 0)),
    ("Thumb", "Hand", (0.762, 1.432, 0.028)),
    ("Fingers", "Hand", (0.83, 1.44, 0)),
    ("FingerTips", "Fingers", (0.872, 1.44, 0)),
    ("UpperLeg", "Hips", (0.095, 0.93, 0)),
    ("LowerLeg", "UpperLeg", (0.095, 0.51, 0)),
    ("Foot", "LowerLeg", (0.095, 0.09, 0)),
    ("Toes", "Foot", (0.095, 0.02, 0.13)),
]

PARENT = {name: parent for name, parent, _ in _CENTRE}
REST = {name: np.array(position, float) for name, _, position in _CENTRE}
for _side in SIDES:
    for _name, _parent, _position in _RIGHT:
        PARENT[_side + _name] = _parent if _parent in PARENT else _side + _parent
        REST[_side + _name] = np.array(_position) * (MIRROR if _side == "Left" else 1)

HUMANOID = Skeleton(PARENT, REST)
BONES = list(PARENT)  # Parents come before their children.
OFFSET = {bone: REST[bone] - REST.get(PARENT[bone], 0) for bone in BONES}

# The two points a foot rolls over, measured from the ground under the ankle.
HEEL = np.array([0, 0, -0.065])
BALL = np.array([0, 0, 0.13])
ANKLE = np.array([0, 0.09, 0])


def opposite(name):
    """The name with left and right exchanged."""
    for one, other in (("Left", "Right"), ("Right", "Left"), ("left", "right"), ("right", "left")):
        if one in name:
            return name.replace(one, other)
    return name


def place(rotations, positions):
    """Each bone's (rotation, position) in the clip's space, from those relative to its parent."""
    placed = {"Root": (rotations["Root"], positions["Root"])}
    for bone in BONES[1:]:
        turn, origin = placed[PARENT[bone]]
        offset = positions.get(bone, OFFSET[bone])
        placed[bone] = (turn @ rotations[bone], origin + rotate(turn, offset))
    return placed
