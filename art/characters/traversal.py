"""Getting under, over and onto things, and up from the ground."""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.pose import NEUTRAL, arm
from figure.stances import CROUCH, ON_BACK, ON_BELLY, STAND

SLIDING = NEUTRAL.but(
    hips=(0, -0.79, -0.05), pelvis=(-52, -14, -10), torso=(22, -4, 2), look=(-2,),
    right_foot=(0.12, 0, 0.8, -48, 6), left_foot=(0.03, 0.06, 0.26, 10, 30, -55), left_knee=20,
    left_reach=(0.45, 0.06, -0.36), left_palm=(0, 70), right_hand=(0.16, -0.16, 0.4), elbow=30, left_grip=0.1)


def crouch_slide():
    return keyed(
        "crouch_slide",
        key(0, CROUCH, hips=(0, -0.2), right_foot=(0.1, 0.04, 0.36, -15), left_foot=(0.1, 0, -0.3, 40)),
        key(0.22, SLIDING, move=(0, 0, 1.35), mark="down", ease="linear"),
        key(0.75, SLIDING.plus(torso=(8,), right_hand=(0.06, -0.06)), move=(0, 0, 3.7)),
        key(1.15, CROUCH, move=(0, 0, 4.4)),
        slides=True)


def vault():
    """Over a wall 1 m high and 0.3 m thick, whose near face is 1 m ahead."""
    return keyed(
        "vault",
        key(0, STAND, hips=(0, -0.08), pelvis=(10,), torso=(8,), left_foot=(0.09, 0, 0.3), hand=arm(-10, 70),
            right_foot=(0.09, 0, -0.35, 35)),
        key(0.17, move=(0, 0, 0.5), hips=(0, -0.06), pelvis=(20, 0, -8), left_foot=(0.09, 0, -0.2, 40), mark="take-off",
            right_foot=(0.18, 0.38, 0.1, 30), left_hand=(0, -0.05, 0.48), right_hand=(0.3, -0.2, 0.1), grip=0.1),
        key(0.3, move=(0, 0, 0.82), hips=(0.1, 0.25), pelvis=(14, -8, -42), torso=(20, 0, -4), look=(14, 0, -14),
            left_reach=(0.28, 1.04, 0.3), left_palm=(0, 15), right_hand=(0.45, 0.0, 0.1), mark="hand",
            left_foot=(-0.42, 0.85, -0.2, 40, 0, 45), right_foot=(0.66, 1.08, 0.05, 20, 0, -50)),
        key(0.45, move=(0, 0, 1.2), hips=(0.14, 0.28), pelvis=(-16, -14, -54), torso=(24, 0, 2),
            left_foot=(-0.52, 1.08, 0.34, 0, 0, 50), right_foot=(0.62, 1.24, 0.5, -15, 0, -50)),
        key(0.62, move=(0, 0, 1.62), hips=(0.08, 0.17), pelvis=(-16, -8, -20), torso=(18,), look=(18,),
            left_hand=(0.25, -0.35, -0.22), left_wrist=10,
            left_foot=(-0.05, 0.5, 0.26, 15), right_foot=(0.26, 0.4, 0.44, 5)),
        key(0.77, move=(0, 0, 2.0), hips=(0.02, -0.1), pelvis=(6,), torso=(12,), mark="impact", ease="linear",
            left_foot=(0.1, 0.14, 0.12, 20), right_foot=(0.125, 0, 0.27, 0, 14), hand=(0.32, -0.25, 0.15)),
        key(0.9, move=(0, 0, 2.24), hips=(0, -0.24, -0.04), pelvis=(20,), left_foot=(0.125, 0, 0.095, 0, 9),
            hand=arm(20, 55, 20)),
        key(1.2, STAND, move=(0, 0, 2.3)))


def climb_box():
    """Onto a box 1 m high, whose face is 0.45 m ahead."""
    return keyed(
        "climb_box",
        key(0, STAND),
        key(0.3, hips=(0, -0.17, 0.04), pelvis=(20,), torso=(12,), look=(10,), reach=(0.29, 1.04, 0.53), palm=(0, -8),
            grip=0.05, elbow=25, mark="hands"),
        key(0.6, move=(0, 0.3, 0.24), hips=(0, -0.1), pelvis=(30,), torso=(22,), look=(22,),
            left_foot=(0.1, 0.02, -0.1, 55), right_foot=(0.2, 0.25, -0.1, 50)),
        key(0.78, move=(0, 0.55, 0.28), hips=(0, -0.21), pelvis=(46, 0, -8), torso=(24,),
            left_foot=(0.1, -0.02, -0.14, 60), right_foot=(0.3, 0.5, -0.02, 35, 20), right_knee=22),
        key(0.95, move=(0, 0.75, 0.38), hips=(0, -0.32), pelvis=(52, 0, -8), torso=(22,), mark="foot",
            left_foot=(0.1, -0.06, -0.24, 65), right_foot=(0.125, 0.25, 0.24, 0, 14), right_knee=14),
        key(1.2, move=(0, 1, 0.56), hips=(0, -0.36, -0.04), pelvis=(36,), torso=(20,), look=(12,),
            left_foot=(0.12, 0.12, -0.3, 55), hand=arm(40, 30, 18), wrist=10, grip=0.5),
        key(1.42, move=(0, 1, 0.65), hips=(0, -0.16, -0.02), pelvis=(18,), torso=(10,), left_foot=STAND["left_foot"],
            hand=arm(10, 40, 12)),
        key(1.7, STAND))


def get_up_from_back():
    return keyed(
        "get_up_from_back",
        key(0, ON_BACK),
        key(0.45, pelvis=(-48,), torso=(34,), look=(8,), hips=(0, -0.84), reach=(0.33, 0.04, -0.2), palm=(0, 60),
            elbow=10, left_foot=(0.15, 0, 0.4, 0, 10), right_foot=(0.17, 0, 0.55, -20, 20), grip=0.1),
        key(0.85, hips=(0.03, -0.68, 0.0), pelvis=(-14, 14, 16), torso=(34, 8, 8), look=(16,),
            left_hand=(0.02, -0.1, 0.46), left_wrist=10, right_foot=(0.2, 0, 0.2, 0, 20), right_knee=10),
        key(1.25, hips=(0.01, -0.46, 0.08), pelvis=(30, 6), torso=(26,), hand=arm(45, 35, 16), wrist=10, grip=0.5),
        key(1.62, hips=(0, -0.13, 0.1), pelvis=(14,), torso=(12,), look=(6,), hand=arm(8, 35, 12),
            left_foot=STAND["left_foot"]),
        key(2.0, STAND))


def get_up_from_belly():
    return keyed(
        "get_up_from_belly",
        key(0, ON_BELLY),
        key(0.25, reach=(0.3, 0.04, 0.27), torso=(-16,), look=(55,), elbow=20, hips=(0, -0.75, -0.09),
            foot=(0.15, 0, -1.145, 88)),
        key(0.65, hips=(0, -0.5, -0.33), pelvis=(84,), torso=(2,), look=(50,)),
        key(1.0, hips=(0, -0.47, -0.29), pelvis=(66,), torso=(22,), look=(30,), left_foot=STAND["left_foot"],
            left_knee=12),
        key(1.3, hips=(0, -0.4, -0.28), pelvis=(34,), torso=(18,), look=(10,), hand=arm(35, 40, 16), wrist=10,
            grip=0.5),
        key(1.68, hips=(0, -0.1, -0.02), pelvis=(12,), torso=(8,), right_foot=STAND["right_foot"], hand=arm(5, 35, 12)),
        key(2.0, STAND))


@clip_group
def traversal():
    yield from (crouch_slide(), vault(), climb_box(), get_up_from_back(), get_up_from_belly())
    yield cycle("sliding", 0.6, lambda phase: SLIDING.plus(
        torso=(1.5 * wave(phase, 2), 0, wave(phase)), right_hand=(0, 0.02 * wave(phase, delay=0.2))), slides=True)
