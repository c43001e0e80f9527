"""Standing, walking, running, crouching, strafing and turning."""

import numpy as np

from figure.clip import clip_group, cycle, key, keyed
from figure.gait import CROUCH_RUN, CROUCH_WALK, RUN, SPRINT, WALK
from figure.pose import arm
from figure.skeleton import BALL
from figure.stances import CROUCH, STAND, breathing

HEADINGS = {"forward": 0, "forward_right": 45, "right": 90, "back_right": 135, "back": 180,
            "back_left": -135, "left": -90, "forward_left": -45}

# Each gait, with the degrees a second of its turning clips.
GAITS = {"walk": (WALK, 90), "run": (RUN, 120), "sprint": (SPRINT, 90), "crouch_walk": (CROUCH_WALK, 90),
         "crouch_run": (CROUCH_RUN, 100)}


def idle(phase):
    shift = np.sin(2 * np.pi * phase)
    return breathing(STAND, phase, breaths=1).plus(
        hips=(0.012 * shift,), pelvis=(0, 0, -1.2 * shift), torso=(0, 0, 1.6 * shift), look=(0, 3 * shift))


def look_around():
    return keyed(
        "idle_look_around",
        key(0, STAND),
        key(0.7, look=(-4, -62, -3), torso=(0, -20, 0), pelvis=(0, -6, 2), hips=(-0.025, -0.02)),
        key(1.4, look=(-2, -70, -3), torso=(0, -23, 0)),
        key(2.2, look=(-6, 55, 3), torso=(0, 18, 0), pelvis=(0, 8, -2), hips=(0.03, -0.02)),
        key(2.9, look=(0, 64, 3), torso=(0, 21, 0)),
        key(3.6, STAND))


def stretch():
    return keyed(
        "idle_stretch",
        key(0, STAND),
        key(0.5, hand=(0.06, -0.02, 0.28), elbow=35, grip=0.9, torso=(5,), look=(10,)),
        key(1.1, hand=(0.04, 0.53, 0.03), torso=(-14,), look=(-24,), hips=(0, -0.012, 0.03)),
        key(1.7, torso=(-10, 0, 14), look=(-14, 0, 16), hips=(-0.035, -0.02, 0.02)),
        key(2.3, torso=(-10, 0, -12), look=(-14, 0, -14), hips=(0.035, -0.02, 0.02)),
        key(2.85, hand=(0.45, 0.0, 0.05), torso=(-5,), look=(-4,), grip=0.2, hips=(0, -0.015)),
        key(3.5, STAND))


def talk():
    """Speaking to someone in front: the right hand explains, the left joins in, the head nods along."""
    return keyed(
        "talk",
        key(0, STAND),
        key(0.6, right_hand=arm(35, 70), right_elbow=20, right_grip=0.2, look=(4, 4, 0), torso=(2, 3, 0)),
        key(1.2, right_hand=arm(28, 55, 14), right_grip=0.15, look=(-2, -3, 0), torso=(1, -2, 0)),
        key(1.9, right_hand=arm(38, 75), left_hand=arm(22, 45), left_grip=0.2, look=(5, 2, 0), torso=(3, 1, 0)),
        key(2.6, STAND),
        loop=True)


def talk_shrug():
    """Both shoulders up and the palms open: who knows?"""
    return keyed(
        "talk_shrug",
        key(0, STAND),
        key(0.4, shrug=14, hand=arm(12, 70, 26), grip=0.05, look=(2, 0, 7)),
        key(0.9, shrug=14, hand=arm(12, 70, 26), grip=0.05, look=(2, 0, 5)),
        key(1.4, STAND))


def turn_right(name, stance, degrees, seconds):
    """A turn on the spot in two steps, led by the head. It loops, and the root turns at a steady rate."""
    x, _, z, pitch, yaw, _ = stance["right_foot"]
    half = np.radians(degrees / 2)
    ball = z + BALL[2]
    stepped = (x * np.cos(half) + ball * np.sin(half), 0, ball * np.cos(half) - x * np.sin(half) - BALL[2], pitch,
               yaw + degrees / 2)
    midway = stance.plus(look=(0, degrees * 0.3), torso=(0, degrees * 0.12), hips=(0, -0.015))
    del midway["left_foot"]
    return keyed(
        name,
        key(0, stance),
        key(seconds / 2, midway, turn=degrees / 2, right_foot=stepped),
        key(seconds, stance, turn=degrees),
        steady_root=True, loop=True)


@clip_group
def locomotion():
    yield cycle("idle", 3.6, idle)
    yield look_around()
    yield stretch()
    yield talk()
    yield talk_shrug()
    yield cycle("crouch_idle", 3.0, lambda phase: breathing(CROUCH, phase, breaths=1))
    for name, (gait, turn_rate) in GAITS.items():
        yield gait.clip(name)
        yield gait.but(turn_rate=-turn_rate).clip(f"{name}_turn_left")
        yield gait.but(turn_rate=turn_rate).clip(f"{name}_turn_right")
    for side, stance_of in (("right", lambda stance: stance), ("left", lambda stance: stance.mirrored())):
        for name, stance, seconds in (("turn_{}", STAND, 0.8), ("turn_{}_fast", STAND, 0.5),
                                      ("crouch_turn_{}", CROUCH, 0.8)):
            # A left turn mirrors the right turn of the mirrored stance, so both start from the same pose.
            clip = turn_right(name.format("right"), stance_of(stance), 90, seconds)
            yield clip if side == "right" else clip.mirrored()


@clip_group
def strafe():
    for name, gait in (("walk", WALK), ("run", RUN.but(speed=3.8)), ("crouch", CROUCH_WALK)):
        for direction, heading in HEADINGS.items():
            yield gait.towards(heading).clip(f"{name}_{direction}")
