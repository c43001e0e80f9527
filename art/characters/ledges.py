"""Hanging from a ledge by the hands, and climbing up onto it.

The root hangs 1.82 m below the ledge's edge and 0.22 m out from its wall, as the ledge component holds the body: the
hands lie on the top just behind the edge, and the toes rest against the wall. The climb ends standing 0.8 m in from
where it began, on the top.
"""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.pose import NEUTRAL, arm
from figure.stances import CROUCH, STAND

EDGE = 1.82
WALL = 0.22

# Arms up and straight, palms flat on the top with the fingers over it, the body hanging and the toes on the wall.
LEDGE_HANG = NEUTRAL.but(
    hips=(0, 0.1, 0.04), pelvis=(-3,), torso=(6,), look=(-14,), knee=12, elbow=20, shrug=22, grip=0.55,
    reach=(0.22, EDGE + 0.15, WALL + 0.1), palm=(20, 0, 0),
    left_foot=(0.12, 0.2, 0.05, 38, 6), right_foot=(0.13, 0.26, 0.05, 42, 10))


def ledge_catch():
    """The arms take the body's weight: a short sag below the hang, and back up."""
    return keyed(
        "ledge_catch",
        key(0, LEDGE_HANG.but(hips=(0, 0.1, 0.0), knee=20, elbow=30, look=(-20,)), ease="linear"),
        key(0.18, LEDGE_HANG.but(hips=(0, 0.0, 0.0), shrug=30, knee=16)),
        key(0.45, LEDGE_HANG))


def ledge_climb():
    """Pulls up, gets a knee over the edge, steps onto the top and stands."""
    return keyed(
        "ledge_climb",
        key(0, LEDGE_HANG),
        key(0.4, move=(0, 0.15, 0), hips=(0, -0.04, 0.02), knee=25, torso=(8,), look=(-6,),
            left_foot=(0.12, 0.22, 0.12, 30, 6), right_foot=(0.13, 0.32, 0.12, 30, 10)),
        key(0.85, move=(0, 0.95, 0.05), hips=(0, -0.06, 0.06), pelvis=(10,), torso=(22,), look=(12,), elbow=35,
            shrug=0, mark="pull"),
        key(1.25, move=(0, 1.4, 0.3), hips=(0, -0.32, 0.1), pelvis=(42,), torso=(28,), look=(16,),
            left_foot=(0.12, EDGE - 1.4, 0.18, 0, 6), right_foot=(0.13, 0.2, 0.0, 40, 10), mark="knee"),
        key(1.6, CROUCH, move=(0, EDGE, 0.62), mark="top"),
        key(2.0, STAND, move=(0, EDGE, 0.8)))


@clip_group
def ledges():
    yield cycle("ledge_hang", 2.2, lambda phase: LEDGE_HANG.plus(
        hips=(0, 0.008 * wave(phase), 0), look=(2 * wave(phase, delay=0.3),),
        left_foot=(0, 0, 0, 3 * wave(phase)), right_foot=(0, 0, 0, -3 * wave(phase))))
    yield ledge_catch()
    yield ledge_climb()
