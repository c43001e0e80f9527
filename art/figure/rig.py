"""Turns control tracks into bone rotations, with inverse kinematics for arms and legs.

Only right limbs are ever solved: a left limb is the right limb of the mirrored body.
"""

from dataclasses import dataclass

import numpy as np

from .rotations import (MIRROR, about, between, columns, dot, euler, from_axes, inverse, length,
                        mirrored, partial, rotate, smoothstep, unit, yawed)
from .skeleton import ANKLE, BALL, HEEL, OFFSET, REST, SIDES

LEG_LENGTH = REST["RightUpperLeg"][1] - REST["RightFoot"][1]

# With the arm in this direction, the elbow points this way; other directions swing from there.
_EASY_ARM_DIRECTION = unit(np.array([0, -0.5, 0.85]))
_EASY_ELBOW_DIRECTION = unit(np.array([0, -0.85, -0.5]))


@dataclass
class Trunk:
    """Where the limbs hang from, relative to the root."""

    pelvis: np.ndarray
    hips_position: np.ndarray
    chest: np.ndarray
    chest_position: np.ndarray

    @staticmethod
    def of(tracks):
        pelvis = euler(tracks["pelvis"])
        spine, chest = _bends(tracks)
        hips = REST["Hips"] + tracks["hips"]
        chest_position = hips + rotate(pelvis, OFFSET["Spine"]) + rotate(pelvis @ spine, OFFSET["Chest"])
        return Trunk(pelvis, hips, pelvis @ spine @ chest, chest_position)

    def seen_from(self, side):
        if side == "Right":
            return self
        return Trunk(mirrored(self.pelvis), self.hips_position * MIRROR,
                     mirrored(self.chest), self.chest_position * MIRROR)

    def hip_joint(self):
        return self.hips_position + rotate(self.pelvis, OFFSET["RightUpperLeg"])

    def shoulder_joint(self):
        return self.chest_position + rotate(self.chest, REST["RightUpperArm"] - REST["Chest"])

    def hand_to_reach(self, hand):
        return self.shoulder_joint() + rotate(self.chest, hand)

    def reach_to_hand(self, reach):
        return rotate(inverse(self.chest), reach - self.shoulder_joint())


def limb_tracks(tracks, side):
    prefix = side.lower() + "_"
    return {name[len(prefix):]: track for name, track in tracks.items() if name.startswith(prefix)}


def solve(tracks):
    """Each bone's rotation, and the positions of Root and Hips, relative to their parents."""
    trunk = Trunk.of(tracks)
    spine, chest = _bends(tracks)
    head = inverse(trunk.chest) @ euler(tracks["look"])
    neck = partial(head, 0.4)
    rotations = {
        "Root": yawed(tracks["turn"][:, 0]),
        "Hips": euler(tracks["spin"]) @ trunk.pelvis,
        "Spine": spine,
        "Chest": chest,
        "Neck": neck,
        "Head": inverse(neck) @ head,
    }
    for side in SIDES:
        limb = limb_tracks(tracks, side)
        body = trunk.seen_from(side)
        bones = {**_leg(body, limb), **_arm(body, limb), **_fingers(limb["grip"][:, 0])}
        bones["Eye"] = yawed(np.zeros(len(head)))
        for name, rotation in bones.items():
            rotations[side + name] = mirrored(rotation) if side == "Left" else rotation
    return rotations, {"Root": tracks["move"], "Hips": trunk.hips_position}


def ankle_position(foot):
    """Where the ankle is when the foot rolls on its heel or its ball and swivels on its ball."""
    pivot = np.where(foot[:, 3:4] > 0, BALL + (0, OFFSET["RightToes"][1] + ANKLE[1], 0), HEEL)
    pivot_position = foot[:, :3] + BALL + rotate(yawed(foot[:, 4]), pivot - BALL)
    return pivot_position + rotate(euler(foot[:, 3:]), ANKLE - pivot)


def _bends(tracks):
    """The rotations of the spine and the chest."""
    shared = tracks["torso"] / 2
    return euler(shared + tracks["waist"]), euler(shared + tracks["chest"])


def _two_bones(target, pole, upper, lower):
    """The directions of two bones that reach for a target with their joint towards the pole."""
    direction = unit(target)
    distance = np.clip(length(target), 0.1, (upper + lower) * 0.9995)
    along = (upper**2 - lower**2 + distance**2) / (2 * distance)
    joint = direction * along + pole * np.sqrt(np.maximum(upper**2 - along**2, 0))
    return unit(joint), unit(direction * distance - joint), np.cross(direction, pole)


def _leg(body, limb):
    foot = limb["foot"]
    target = ankle_position(foot) - body.hip_joint()
    direction = unit(target)

    # The knee follows the foot more than the pelvis.
    across = body.pelvis[..., 0] + 2 * euler(foot[:, 3:])[..., 0]
    pole = rotate(about(-direction, limb["knee"][:, 0]), unit(np.cross(direction, across)))
    upper, lower, hinge = _two_bones(target, pole, LEG_LENGTH / 2, LEG_LENGTH / 2)
    thigh, shin = from_axes(-hinge, -upper), from_axes(-hinge, -lower)

    # Toes lie flat while they carry weight, and straighten as the foot leaves the ground.
    toe_bend = np.clip(foot[:, 3], 0, 75) * (1 - smoothstep(foot[:, 1], 0.01, 0.12))
    return {
        "UpperLeg": inverse(body.pelvis) @ thigh,
        "LowerLeg": inverse(thigh) @ shin,
        "Foot": inverse(shin) @ euler(foot[:, 3:]),
        "Toes": about((1, 0, 0), -toe_bend),
    }


def _arm(body, limb):
    hand = limb["hand"] + (body.reach_to_hand(limb["reach"]) - limb["hand"]) * limb["reaching"]

    # The collarbone goes part of the way with the hand.
    raised = limb["shrug"][:, 0] + 22 * smoothstep(hand[:, 1], -0.15, 0.55)
    collar = euler(columns(0, -24 * hand[:, 2], -raised))
    target = hand + OFFSET["RightUpperArm"] - rotate(collar, OFFSET["RightUpperArm"])

    direction = unit(target)
    pole = rotate(between(_EASY_ARM_DIRECTION, direction), _EASY_ELBOW_DIRECTION)
    pole = rotate(about(direction, limb["elbow"][:, 0]), pole)
    pole = unit(pole - direction * dot(pole, direction))
    upper, lower, hinge = _two_bones(target, pole, OFFSET["RightLowerArm"][0], OFFSET["RightHand"][0])
    upper_arm, forearm = from_axes(upper, hinge), from_axes(lower, hinge)

    wrist = euler(limb["wrist"])
    aimed = inverse(body.chest @ forearm) @ euler(limb["palm"]) @ yawed(-90)
    return {
        "Shoulder": collar,
        "UpperArm": inverse(collar) @ upper_arm,
        "LowerArm": inverse(upper_arm) @ forearm,
        "Hand": wrist @ partial(inverse(wrist) @ aimed, limb["palming"][:, 0]),
    }


def _fingers(grip):
    return {
        "Fingers": euler(columns(0, 0, 85 * grip)),
        "FingerTips": euler(columns(0, 0, 100 * grip)),
        "Thumb": euler(columns(50 * grip, 12 * grip, 20 * grip)),
    }
