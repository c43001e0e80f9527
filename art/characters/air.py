"""Jumping, falling and landing. Physics carries the body, so these have no root motion."""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.pose import NEUTRAL, arm
from figure.stances import STAND

RISING = NEUTRAL.but(
    torso=(-4,), look=(-8,), left_foot=(0.1, 0.1, 0.02, 40), right_foot=(0.1, -0.04, -0.16, 60),
    hand=arm(48, 78, 28), elbow=25, grip=0.8)
APEX = NEUTRAL.but(
    pelvis=(4,), torso=(12,), look=(6,), left_foot=(0.13, 0.4, 0.14, 22), right_foot=(0.13, 0.27, -0.12, 48), knee=6,
    hand=(0.33, -0.2, 0.2), elbow=30, grip=0.5)
FALLING = NEUTRAL.but(
    pelvis=(4,), torso=(7,), look=(20,), left_foot=(0.15, 0.03, 0.1, 14), right_foot=(0.15, 0.03, -0.14, 32),
    knee=8, hand=(0.45, 0.04, 0.12), elbow=30, wrist=(50,), grip=0.15)

# A running jump, with the left leg leading.
LEAP = {
    "rise": NEUTRAL.but(
        pelvis=(6, 10), torso=(3, -22), look=(-4,), left_foot=(0.09, 0.42, 0.2, 28), right_foot=(0.09, 0.1, -0.56, 78),
        left_hand=arm(-52, 62, 18), right_hand=arm(58, 88, 8), elbow=22, grip=0.85),
    "apex": NEUTRAL.but(
        pelvis=(6, 12), torso=(8, -22), look=(4,), left_foot=(0.1, 0.36, 0.45, 0), right_foot=(0.1, 0.42, -0.58, 100),
        left_hand=(0.28, -0.25, -0.26), right_hand=(0.14, -0.04, 0.4), elbow=28, grip=0.6),
    "fall": NEUTRAL.but(
        pelvis=(2, 6), torso=(10, -10), look=(16,), left_foot=(0.1, 0.09, 0.3, 0), right_foot=(0.11, 0.28, -0.32, 70),
        left_hand=(0.42, -0.14, -0.1), right_hand=(0.36, 0.0, 0.26), elbow=30, grip=0.3),
}


def adrift(pose, phase, amount):
    """The pose with its limbs paddling in the air."""
    swing, circle = amount * wave(phase), amount * wave(phase, delay=0.25)
    return pose.plus(
        left_foot=(0, 0.05 * (amount + circle), -0.1 * swing), right_foot=(0, 0.05 * (amount - circle), 0.1 * swing),
        left_hand=(0, 0.1 * circle, 0.11 * swing), right_hand=(0, -0.1 * circle, -0.11 * swing),
        torso=(0, 5 * swing, 2 * circle))


def jump():
    return keyed(
        "jump",
        key(0, STAND, hips=(0, -0.13, -0.03), pelvis=(14,), torso=(10,), hand=arm(-30, 40, 14)),
        key(0.15, RISING, ease="burst"),
        key(0.45, APEX),
        key(0.8, FALLING),
        slides=True)


def double_jump():
    tuck = NEUTRAL.but(pelvis=(5,), torso=(48,), look=(75,), foot=(0.11, 0.6, 0.08, 45), knee=8,
                       hand=(0.03, -0.2, 0.36), elbow=35, grip=0.9)
    return keyed(
        "double_jump",
        key(0, APEX),
        key(0.15, tuck, spin=(75,)),
        key(0.4, spin=(275,)),
        key(0.65, FALLING, spin=(360,)),
        slides=True)


def land():
    return keyed(
        "land",
        key(0, STAND, hips=(0, -0.04), hand=(0.34, -0.22, 0.14), look=(14,), mark="impact"),
        key(0.13, hips=(0, -0.27, -0.08), pelvis=(20,), torso=(16,), knee=8, hand=arm(26, 48, 24), ease="burst"),
        key(0.5, STAND))


def hard_landing():
    return keyed(
        "hard_landing",
        key(0, FALLING, hips=(0, -0.08), left_foot=(0.17, 0, 0.17, 0, 12), right_foot=(0.15, 0, -0.26, 25, 14),
            mark="impact"),
        key(0.15, hips=(0, -0.58, -0.1), pelvis=(42, -6), torso=(32, -12), look=(58,), knee=10, ease="burst",
            right_foot=(0.15, 0, -0.26, 52, 14), right_reach=(0.12, 0.04, 0.36), right_palm=(0, -10),
            left_hand=(0.36, -0.26, -0.2)),
        key(0.5, hips=(0, -0.56, -0.1), look=(8,)),
        key(0.95, hips=(0, -0.2, 0.04), pelvis=(20,), torso=(12,), look=(4,), hand=arm(12, 45, 14), wrist=10,
            right_foot=STAND["right_foot"], grip=0.6),
        key(1.3, STAND))


@clip_group
def air():
    yield from (jump(), double_jump(), land(), hard_landing())
    yield cycle("jump_rise", 1.0, lambda phase: adrift(RISING, phase, 0.15))
    yield cycle("jump_apex", 1.0, lambda phase: adrift(APEX, phase, 0.15))
    yield cycle("fall", 1.0, lambda phase: adrift(FALLING, phase, 1))
    for stage, pose in LEAP.items():
        yield from cycle(f"leap_{stage}_left", 1.0, lambda phase: adrift(pose, phase, 0.2)).both_sides()
