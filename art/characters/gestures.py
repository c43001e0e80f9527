"""Everyday actions: using things, sitting and greeting."""

from figure.clip import clip_group, cycle, key, keyed
from figure.pose import Pose, arm
from figure.stances import SEATED, STAND, breathing

# The root stays by the feet; the seat is behind them.
ON_CHAIR = SEATED.but(hips=(0, -0.39, -0.4), reach=(0.15, 0.685, -0.2), left_foot=STAND["left_foot"],
                      right_foot=STAND["right_foot"])
HALF_RISEN = Pose(hips=(0, -0.27, -0.24), pelvis=(30,), torso=(18,), look=(14,), reach=(0.17, 0.74, 0.04),
                  palm=(35, -10))


def press_button():
    """The button is 1.3 m up and 0.65 m ahead."""
    return keyed(
        "press_button",
        key(0, STAND),
        key(0.33, right_reach=(0.14, 1.24, 0.38), right_palm=(-40, -5), right_grip=0.15, torso=(2, -4), look=(14, 4)),
        key(0.5, right_reach=(0.1, 1.22, 0.59), right_palm=(-68, -5), right_grip=0.05, torso=(7, -16),
            hips=(0, -0.012, 0.04), ease="strike", mark="press"),
        key(0.62),
        key(1.1, STAND))


def pick_up():
    """The thing lies on the ground 0.45 m ahead."""
    return keyed(
        "pick_up",
        key(0, STAND),
        key(0.5, hips=(0, -0.45, -0.16), pelvis=(48, -6), torso=(30, -18), look=(52,), knee=14, right_grip=0.05,
            right_reach=(0.1, 0.15, 0.38), right_palm=(45, -15), left_hand=arm(20, 75, 25), left_elbow=30),
        key(0.62, right_grip=0.85, mark="grab"),
        key(1.05, hips=(0, -0.05), pelvis=(6,), torso=(6,), look=(22, 8), knee=0, right_hand=arm(8, 90, 4),
            right_wrist=(-30,), left_hand=arm(-5, 30)),
        key(1.4, STAND))


def wave_hand():
    inward = Pose(right_hand=(0.13, 0.33, 0.16), right_palm=(-85, 0, 0), right_elbow=35)
    outward = Pose(right_hand=(0.36, 0.26, 0.13), right_palm=(-60, 70, -65))
    return keyed(
        "wave",
        key(0, STAND),
        key(0.22, right_hand=(0.16, -0.12, 0.3), right_grip=0.1),
        key(0.45, inward, right_grip=0, torso=(-3, 0, -5), look=(-4, 0, 5), hips=(-0.02, -0.012)),
        *(key(0.67 + 0.22 * beat, inward if beat % 2 else outward) for beat in range(4)),
        key(1.6, right_hand=(0.15, -0.16, 0.28), right_wrist=20),
        key(2.0, STAND))


@clip_group
def gestures():
    yield from (press_button(), pick_up(), wave_hand())
    yield keyed("sit_down", key(0, STAND), key(0.5, HALF_RISEN),
                key(0.85, hips=ON_CHAIR["hips"], pelvis=(8,), mark="seated"), key(1.25, ON_CHAIR))
    yield cycle("sit", 3.6, lambda phase: breathing(ON_CHAIR, phase))
    yield keyed("stand_up", key(0, ON_CHAIR), key(0.3, pelvis=(16,), torso=(22,), look=(12,)), key(0.6, HALF_RISEN),
                key(1.15, STAND))
