"""Fighting with bare hands, being hit, and dying."""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.pose import Pose, arm
from figure.stances import CROUCH, GUARD, ON_BACK, ON_BELLY, STAND

BLOCKING = GUARD.but(hips=(0, -0.13, -0.03), torso=(18, -24), look=(24,), hand=(-0.11, 0.15, 0.22), elbow=-4,
                     wrist=(-20,), shrug=10)

# The side a blow comes from, and the (x, z) in which it pushes.
BLOWS = {"front": (0, -1), "back": (0, 1), "left": (1, 0), "right": (-1, 0)}


def bobbing(pose, phase, amount=1.0):
    dip = amount * (1 - wave(phase, 2)) / 2
    shift = amount * wave(phase, delay=0.25)
    return pose.plus(hips=(0.008 * shift, -0.025 * dip, 0.015 * shift), torso=(2 * dip, 2 * shift),
                     left_hand=(0, 0.012 * dip, 0.015 * shift), right_hand=(0, 0.012 * dip, -0.01 * shift))


def jab():
    return keyed(
        "jab",
        key(0, GUARD),
        key(0.04, torso=(8, -16), left_hand=(-0.02, 0.02, 0.28)),
        key(0.17, hips=(0, -0.1, 0.1), pelvis=(8, 42), torso=(12, 10), left_reach=(0.02, 1.42, 0.88),
            left_palm=(0, -4), left_shrug=10, left_elbow=30, ease="strike", mark="impact"),
        key(0.22),
        key(0.45, GUARD))


def cross():
    return keyed(
        "cross",
        key(0, GUARD),
        key(0.08, pelvis=(4, 38), torso=(6, 0), hips=(0.01, -0.1, -0.03)),
        key(0.22, hips=(-0.02, -0.12, 0.13), pelvis=(10, -6), torso=(12, -34), right_reach=(0.02, 1.38, 0.94),
            right_palm=(0, -4), right_shrug=10, right_elbow=30, left_hand=(-0.1, 0.06, 0.2),
            right_foot=(0.19, 0, -0.25, 45, 8), ease="strike", mark="impact"),
        key(0.29, torso=(13, -37)),
        key(0.6, GUARD))


def hook():
    return keyed(
        "hook",
        key(0, GUARD),
        key(0.13, hips=(-0.04, -0.14, 0.04), pelvis=(8, 14), torso=(12, -34, -6), left_hand=(0.24, -0.04, 0.26),
            left_elbow=50),
        key(0.28, hips=(0.01, -0.09, 0.12), pelvis=(6, 48), torso=(10, 16, 4), left_hand=(0.1, 0.1, 0.42),
            left_elbow=85, left_wrist=0, left_foot=(0.1, 0, 0.22, 20, -42), ease="strike", mark="impact"),
        key(0.38, torso=(12, 32, 5), left_hand=(-0.08, 0.08, 0.34), ease="burst"),
        key(0.7, GUARD))


def kick():
    chambered = Pose(right_foot=(0.1, 0.55, 0.22, 25, 0), pelvis=(-10, 0), torso=(12, 6))
    return keyed(
        "kick",
        key(0, GUARD),
        key(0.12, hips=(-0.05, -0.1, 0.1), pelvis=(8, 20), right_foot=(0.19, 0, -0.25, 45, 30)),
        key(0.26, chambered, hips=(-0.07, -0.05, 0.2), left_foot=(0.1, 0, 0.22, 0, 20)),
        key(0.36, right_foot=(0.02, 0.98, 1.2, -72, 0), hips=(-0.06, -0.05, 0.29), pelvis=(-32, -16), torso=(16, 26),
            right_hand=(0.2, -0.4, -0.15), left_hand=(-0.06, 0.02, 0.24), ease="strike", mark="impact"),
        key(0.43),
        key(0.6, chambered, hips=(-0.07, -0.06, 0.18), right_hand=arm(10, 100)),
        key(0.8, GUARD.plus(hips=(0, -0.03, 0.03))),
        key(0.95, GUARD))


def hit(side, x, z):
    """The chest is thrown first; the head and arms lag, and the knees take up the rest."""
    return keyed(
        f"hit_{side}",
        key(0, STAND),
        key(0.08, hips=(0.04 * x, -0.04, 0.04 * z), pelvis=(5 * z, 4, 5 * x), torso=(17 * z, 16 * x, 15 * x),
            look=(-14 * z, 10 * x, -8 * x), shrug=12, grip=0.15, ease="burst", mark="flinch",
            left_hand=(0.15 + 0.08 * x, -0.4, 0.1 - 0.18 * z), right_hand=(0.15 - 0.08 * x, -0.4, 0.1 - 0.18 * z)),
        key(0.24, hips=(0.08 * x, -0.1, 0.08 * z), torso=(8 + 9 * z, 8 * x, 9 * x), look=(10 + 14 * z, 14 * x, 16 * x),
            hand=arm(12, 62, 18), grip=0.7),
        key(0.65, STAND))


def death_backward():
    lying = ON_BACK.plus(hips=(0, 0, -0.62), foot=(0, 0, -0.62)).but(
        left_reach=(0.66, 0.05, -0.9), right_reach=(0.48, 0.04, -0.68), left_wrist=0, look=(-84, 0, 12))
    return keyed(
        "death_backward",
        key(0, STAND),
        key(0.12, hips=(0, -0.04, -0.06), torso=(-22, 10), look=(-30,), hand=(0.22, -0.25, 0.3), grip=0.1,
            ease="burst"),
        key(0.45, hips=(0, -0.26, -0.28), pelvis=(-6, 8), torso=(16,), look=(22,), right_foot=(0.16, 0, -0.24, 0, 20),
            hand=(0.08, -0.3, 0.3)),
        key(0.78, hips=(0, -0.82, -0.58), pelvis=(-46,), torso=(20,), look=(-10,), hand=(0.26, -0.08, 0.36),
            left_foot=(0.14, 0, 0.1, -25, 10), right_foot=(0.17, 0.06, 0.02, -20, 20), ease="strike", mark="impact"),
        key(0.98, lying, foot=(0.16, 0.16, 0.14, -55, 15), ease="linear"),
        key(1.1, torso=(7,), look=(-72, 0, 6)),
        key(1.3, lying),
        key(1.6),
        slides=True)


def death_forward():
    lying = ON_BELLY.plus(hips=(0, 0, 0.62), foot=(0, 0, 0.62)).but(
        left_reach=(0.42, 0.04, 1.25), right_reach=(0.46, 0.04, 1.02), look=(0, 90, -85))
    return keyed(
        "death_forward",
        key(0, STAND),
        key(0.12, hips=(0, -0.04, 0.07), torso=(-16,), look=(-24,), hand=(0.2, -0.42, -0.12), grip=0.1, ease="burst"),
        key(0.55, hips=(0, -0.45, 0.24), pelvis=(8,), torso=(14,), look=(30,), foot=(0.13, 0, -0.28, 75, 4),
            hand=arm(14, 20, 12), ease="strike", mark="knees"),
        key(0.75, hips=(0, -0.465, 0.32), pelvis=(24,), torso=(18,), look=(50, 10)),
        key(0.95, hips=(0, -0.6, 0.5), pelvis=(58,), torso=(8,), foot=(0.14, 0.04, -0.46, 105), hand=arm(75, 55, 35),
            ease="linear"),
        key(1.1, lying, ease="strike", mark="impact"),
        key(1.2, torso=(-12,), foot=(0.15, 0.2, -0.48, 135)),
        key(1.4, lying),
        key(1.6),
        slides=True)


def roll():
    """A forward roll of 2.4 m, low over the shoulders: down into a crouch, tucked round the hips, and up again."""
    tuck = CROUCH.but(hips=(0, -0.55, 0), pelvis=(40,), torso=(45,), look=(60,), foot=(0.12, 0.3, 0.18, 40), knee=8,
                      hand=(0.05, -0.2, 0.35), elbow=30, grip=0.9)
    return keyed(
        "roll",
        key(0, STAND),
        key(0.15, CROUCH, torso=(38, -4), look=(30,), move=(0, 0, 0.35)),
        key(0.3, tuck, spin=(95,), move=(0, 0, 0.9), ease="linear"),
        key(0.48, spin=(215,), move=(0, 0, 1.5), ease="linear"),
        key(0.66, spin=(330,), move=(0, 0, 2.0), ease="linear"),
        key(0.8, CROUCH, spin=(360,), move=(0, 0, 2.3)),
        key(1.0, STAND, spin=(360,), move=(0, 0, 2.4)),
        slides=True)


@clip_group
def combat():
    yield cycle("fighting_stance", 1.2, lambda phase: bobbing(GUARD, phase))
    yield from (jab(), cross(), hook(), kick())
    yield cycle("block", 1.2, lambda phase: bobbing(BLOCKING, phase, 0.3))
    recoiling = BLOCKING.plus(hips=(0, -0.03, -0.08), torso=(-12,), hand=(0, 0, -0.04))
    yield keyed("block_hit", key(0, BLOCKING), key(0.08, recoiling, ease="burst"), key(0.4, BLOCKING))
    yield from (hit(side, *push) for side, push in BLOWS.items())
    yield from (death_backward(), death_forward())
    yield roll()
