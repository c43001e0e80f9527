"""Free climbing: on a wall, over its top and down off it.

While climbing, the root hangs 0.32 m from the wall, which faces it across +z: the hands and toes rest on the wall's
face at z = 0.32, and the body leans a little back from it. The climbing clips have no root motion, since the climb
moves the body itself; the climb over the top has, for a wall whose top is 1.2 m above the root.
"""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.pose import NEUTRAL, arm
from figure.stances import STAND

WALL = 0.32
HAND_Z = WALL - 0.09  # the wrist, with the fingers against the wall
FOOT_Z = WALL - 0.17  # the ankle, with the toes against the wall

# Hands apart at head height and above it, knees bent with the toes on the wall.
ON_WALL = NEUTRAL.but(
    hips=(0, -0.05, -0.1), pelvis=(-4,), torso=(8,), look=(-12,), knee=42, elbow=40, grip=0.6, palm=(0, 0, 0),
    left_reach=(0.27, 1.86, HAND_Z), right_reach=(0.24, 1.7, HAND_Z),
    left_foot=(0.16, 0.42, FOOT_Z, 50), right_foot=(0.15, 0.3, FOOT_Z, 50))

# With nothing under the feet: hanging by the hands, the legs loose below.
HANGING = NEUTRAL.but(
    hips=(0, 0.08, -0.04), pelvis=(-2,), torso=(4,), look=(-16,), knee=6, elbow=20, grip=0.75, palm=(0, 0, 0),
    left_reach=(0.24, 2.02, HAND_Z), right_reach=(0.24, 2.02, HAND_Z),
    left_foot=(0.1, 0.12, 0.06, 25), right_foot=(0.1, 0.06, 0.0, 20))

# Sliding down: hands high and loose, feet braced, the body sinking back from the wall.
SLIDING = ON_WALL.but(
    hips=(0, -0.1, -0.1), pelvis=(-10,), look=(18,), grip=0.3, elbow=30,
    left_reach=(0.26, 1.9, HAND_Z), right_reach=(0.26, 1.9, HAND_Z),
    left_foot=(0.15, 0.36, FOOT_Z, 10), right_foot=(0.15, 0.36, FOOT_Z, 10))

REACH = 0.14  # how far a hand travels along the wall in a climbing cycle
STEP = 0.1  # and a foot


def climb(phase, across, up):
    """A cycle of climbing in a direction: hands and the opposite feet move together, each pair in turn."""
    lead, other = wave(phase), -wave(phase)
    bob = 0.02 * wave(phase, 2)
    return ON_WALL.plus(
        hips=(0.03 * across * lead, bob), torso=(2 * wave(phase, 2), 3 * across * lead),
        left_reach=(REACH * across * lead, REACH * up * lead), right_reach=(REACH * across * other, REACH * up * other),
        left_foot=(STEP * across * other, STEP * up * other), right_foot=(STEP * across * lead, STEP * up * lead))


# The eight directions of a climb, named as the blend tree places them: x sideways, y up.
DIRECTIONS = {
    "up": (0, 1), "down": (0, -1), "left": (-1, 0), "right": (1, 0),
    "up_left": (-0.7, 0.7), "up_right": (0.7, 0.7), "down_left": (-0.7, -0.7), "down_right": (0.7, -0.7),
}


def grab_from_ground():
    """From standing 0.5 m from a wall: up onto it, one foot then the other."""
    return keyed(
        "free_climb_grab_ground",
        key(0, STAND),
        key(0.2, hips=(0, -0.08), pelvis=(8,), look=(-10,), reach=(0.26, 1.75, HAND_Z), palm=(0, 0, 0), grip=0.4),
        key(0.45, ON_WALL, left_foot=(0.14, 0.2, FOOT_Z, 30)),
        key(0.6, ON_WALL),
        slides=True)


def grab_from_air():
    """Falling onto the wall: the arms come up first and the legs swing in after them."""
    return keyed(
        "free_climb_grab_air",
        key(0, HANGING.but(knee=14, left_foot=(0.12, 0.15, -0.1, 10), right_foot=(0.12, 0.2, -0.05, 10))),
        key(0.15, HANGING, hips=(0, 0.02, -0.08)),
        key(0.45, ON_WALL),
        slides=True)


def over_the_top():
    """Up a wall whose top is 1.2 m above the root and 0.32 m ahead, onto it, and up to stand 0.5 m past its edge."""
    top, edge = 1.2, WALL
    return keyed(
        "free_climb_over_top",
        key(0, ON_WALL),
        key(0.25, hips=(0, 0.02, -0.04), look=(-20,), reach=(0.25, top + 0.02, edge + 0.12), palm=(0, 0, 0),
            grip=0.2, elbow=35, mark="hands"),
        key(0.6, move=(0, 0.5, 0.04), hips=(0, 0.08, -0.02), pelvis=(8,), torso=(16,), look=(0,), elbow=70,
            left_foot=(0.14, 0.2, FOOT_Z + 0.06, 40), right_foot=(0.13, 0.35, FOOT_Z + 0.06, 40)),
        key(0.9, move=(0, 0.95, 0.2), hips=(0, -0.1, 0.04), pelvis=(34,), torso=(30,), look=(14,),
            reach=(0.25, top, edge + 0.12), elbow=10,
            left_foot=(0.12, 0.05, 0.05, 50), right_foot=(0.14, top - 0.95 + 0.05, edge - 0.2 + 0.25, 0, 10),
            right_knee=18),
        key(1.2, move=(0, top, 0.55), hips=(0, -0.3, -0.02), pelvis=(30,), torso=(18,), look=(10,),
            hand=arm(30, 40, 14), wrist=10, grip=0.5,
            left_foot=(0.12, 0.1, -0.22, 50), right_foot=(0.125, 0, 0.2, 0, 14)),
        key(1.6, STAND, move=(0, top, 0.82)))


def step_off():
    """Off the wall onto the ground below: the feet come down and back, and he stands."""
    return keyed(
        "free_climb_step_off",
        key(0, ON_WALL),
        key(0.25, move=(0, 0, -0.1), hips=(0, -0.12, -0.02), pelvis=(10,), look=(0,),
            left_foot=(0.13, 0, 0.0, 10), reach=(0.25, 1.55, HAND_Z), grip=0.3),
        key(0.55, STAND, move=(0, 0, -0.25)),
        slides=True)


@clip_group
def free_climbing():
    yield cycle("free_climb_idle", 2.4, lambda phase: ON_WALL.plus(hips=(0, 0.01 * wave(phase)), look=(3 * wave(phase),)))
    for name, (across, up) in DIRECTIONS.items():
        yield cycle(f"free_climb_{name}", 1.1, lambda phase, across=across, up=up: climb(phase, across, up))
    yield cycle("free_climb_hang", 2.0, lambda phase: HANGING.plus(
        hips=(0.015 * wave(phase), 0.01 * wave(phase, 2)), left_foot=(0, 0.02 * wave(phase)),
        right_foot=(0, -0.02 * wave(phase))))
    yield cycle("free_climb_hang_left", 1.0, lambda phase: HANGING.plus(
        hips=(-0.03 * wave(phase), 0.01 * wave(phase, 2)), left_reach=(-0.1 * wave(phase), 0),
        right_reach=(0.1 * wave(phase), 0)))
    yield cycle("free_climb_hang_right", 1.0, lambda phase: HANGING.plus(
        hips=(0.03 * wave(phase), 0.01 * wave(phase, 2)), left_reach=(0.1 * wave(phase), 0),
        right_reach=(-0.1 * wave(phase), 0)))
    yield cycle("free_climb_slide", 0.6, lambda phase: SLIDING.plus(hips=(0, 0.01 * wave(phase))))
    yield grab_from_ground()
    yield grab_from_air()
    yield over_the_top()
    yield step_off()
