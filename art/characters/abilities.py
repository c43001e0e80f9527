"""The body's part in the abilities: the pose held while a teleport glides the character to its mark, and the hang
from the grappling hook's rope, its swing and its arrival."""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.pose import NEUTRAL, arm

# Leaning into the glide, arms swept back and legs trailing together, as if pulled along by the chest.
GLIDE = NEUTRAL.but(
    hips=(0, -0.02, 0), pelvis=(14,), torso=(26,), look=(-22,),
    left_foot=(0.09, 0.14, -0.2, 38), right_foot=(0.09, 0.22, -0.3, 52), knee=10,
    left_hand=arm(-38, 18, 22), right_hand=arm(-38, 18, 22), elbow=12, wrist=(-20,), grip=0.15)


def teleport_pose():
    """A loop of a second: the glide pose, with the arms and trailing legs stirring in the rush of air."""
    return cycle("teleport_pose", 1.0, lambda phase: GLIDE.plus(
        torso=(2 * wave(phase),), left_hand=(0, 0.02 * wave(phase, delay=0.25), 0),
        right_hand=(0, 0.02 * wave(phase, delay=0.75), 0), right_foot=(0, 0.02 * wave(phase), 0)))


# Both hands up on the rope overhead, the right above the left, the legs hanging together.
HOOK_HANG = NEUTRAL.but(
    torso=(-4,), look=(-18,), right_hand=arm(165, 6, 4), left_hand=arm(150, 18, 6), elbow=8, shrug=24, grip=0.8,
    knee=14)


def hook_hang():
    """A loop of a second and a half: hanging from the rope as it pulls, the legs stirring."""
    return cycle("hook_hang", 1.5, lambda phase: HOOK_HANG.plus(
        torso=(2 * wave(phase),), right_foot=(0, 0.03 * wave(phase), 0.02 * wave(phase, delay=0.5)),
        left_foot=(0, 0.03 * wave(phase, delay=0.5), 0.02 * wave(phase))))


def hook_swing_back():
    """A loop of a second: past the swing's low point, leaning back with the knees drawn up."""
    return cycle("hook_swing_back", 1.0, lambda phase: HOOK_HANG.but(torso=(-14,), knee=38, look=(-8,)).plus(
        torso=(2 * wave(phase),)))


def hook_arrive():
    """Near the tip: the knees come up and the free hand reaches out for a hold."""
    return keyed(
        "hook_arrive",
        key(0, HOOK_HANG),
        key(0.35, HOOK_HANG.but(knee=55, torso=(8,), left_hand=arm(95, 10, 10))))


@clip_group
def abilities():
    yield teleport_pose()
    yield hook_hang()
    yield hook_swing_back()
    yield hook_arrive()
