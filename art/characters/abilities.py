"""The body's part in the abilities: the pose held while a teleport glides the character to its mark."""

from figure.clip import clip_group, cycle, wave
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


@clip_group
def abilities():
    yield teleport_pose()
