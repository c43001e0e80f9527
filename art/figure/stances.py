"""Poses that many clips start from and return to."""

import numpy as np

from .pose import NEUTRAL, arm

STAND = NEUTRAL.but(
    hips=(0.005, -0.006, 0.01), pelvis=(1, 4, -1), torso=(-1, -3, 1.5),
    left_foot=(0.125, 0, 0.035, 0, 9), right_foot=(0.125, 0, -0.03, 0, 14),
    left_hand=arm(-7, 26, 9), right_hand=arm(-9, 26, 9), elbow=18, wrist=(14, 0, 6), grip=0.42)

CROUCH = NEUTRAL.but(
    hips=(0, -0.4, -0.1), pelvis=(26, 10), torso=(20, -8), look=(8,), knee=6,
    left_foot=(0.15, 0, 0.12, 0, 8), right_foot=(0.15, 0, -0.22, 32, 18),
    left_hand=arm(34, 66, 14), right_hand=arm(16, 74, 16), elbow=24, grip=0.6)

# Left side leading, chin down, fists up.
GUARD = NEUTRAL.but(
    hips=(0, -0.085, 0), pelvis=(5, 32), torso=(9, -10), look=(9, 3),
    left_foot=(0.1, 0, 0.22, 0, -14), right_foot=(0.19, 0, -0.25, 18, 42),
    left_hand=(-0.02, 0.03, 0.32), right_hand=(-0.13, 0.05, 0.22), elbow=6, wrist=(15,), grip=1, shrug=4)

# On a seat 0.45 m high, with the hips over the root.
SEATED = NEUTRAL.but(
    hips=(0, -0.39, 0), pelvis=(-10,), torso=(13,), foot=(0.14, 0, 0.44, 0, 8), knee=4,
    reach=(0.15, 0.685, 0.2), palm=(8, -8, 10), elbow=20, grip=0.25)

ON_BACK = NEUTRAL.but(
    hips=(0, -0.855, 0), pelvis=(-90,), torso=(2,), look=(-84, 0),
    left_foot=(0.15, 0, 0.972, -62, 14), right_foot=(0.18, 0, 0.93, -55, 22),
    reach=(0.42, 0.04, -0.02), palm=(0, 25), elbow=88, grip=0.25)

ON_BELLY = NEUTRAL.but(
    hips=(0, -0.855, 0), pelvis=(90,), torso=(-5,), look=(72, 0, 0),
    foot=(0.15, 0.05, -1.145, 125, 0), reach=(0.36, 0.04, 0.52), palm=(0, -10), elbow=40, grip=0.15)


def breathing(pose, phase, breaths=1, depth=1.0):
    """The pose with a whole number of breaths over a loop. It is unchanged at phase 0."""
    breath = depth * (0.5 - 0.5 * np.cos(2 * np.pi * breaths * phase))
    return pose.plus(hips=(0, -0.003 * breath), torso=(-2.2 * breath,), look=(-0.8 * breath,), shrug=2 * breath,
                     hand=(0.006 * breath, 0.006 * breath, -0.012 * breath))
