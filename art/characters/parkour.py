"""Running along walls, hanging on one, walking a beam and the dive-jump. Physics carries the body in all of them, so
they have no root motion. The wall run leans its body away from the wall, which is on the right in the drawn clip and
on the left in its mirror."""

from figure.clip import clip_group, cycle, wave
from figure.gait import RUN, WALK
from figure.pose import NEUTRAL, arm

# Flat against a wall it faces: the hands high on it, the knees bent to brace the feet.
WALL_HANG = NEUTRAL.but(
    torso=(-4,), look=(-12,), knee=18, grip=0.2, shrug=14,
    left_reach=(0.32, 1.85, 0.28), right_reach=(-0.32, 1.85, 0.28), foot=(0.14, 0.25, 0.22, 20))

# On a beam: the feet one before the other, the arms out to the sides for balance.
BALANCE = NEUTRAL.but(
    torso=(4,), look=(12,), knee=6, elbow=8, grip=0.1,
    left_foot=(0.02, 0, 0.12), right_foot=(0.02, 0, -0.12), left_hand=arm(8, 10, 80), right_hand=arm(8, 10, 80))

# Through the air in a dive: the body flat and turned on its side, both arms ahead along the aim.
DIVE = NEUTRAL.but(
    spin=(70, 0, 25), torso=(-8,), look=(-55,), knee=10, grip=0.9, shrug=12,
    left_hand=(0.04, 0.5, 0.14), right_hand=(-0.04, 0.52, 0.16), foot=(0.12, 0.05, 0, 40))


def balance(phase):
    sway = wave(phase)
    return BALANCE.plus(torso=(0, 0, 3 * sway), left_hand=(0, 0.05 * sway, 0), right_hand=(0, -0.05 * sway, 0))


@clip_group
def parkour():
    run = RUN.but(lean=16, arm_swing=(-40, 30))
    right = run.clip("wall_run_right", lambda pose, phase: pose.plus(torso=(0, 0, -14), look=(0, 0, 10)))
    yield right
    yield right.mirrored("wall_run_left")
    yield cycle("wall_hang", 2.0, lambda phase: WALL_HANG.plus(torso=(1.5 * wave(phase),)))
    yield WALK.but(speed=2.2, width=0.0, arm_swing=(-6, 6)).clip(
        "beam_walk", lambda pose, phase: pose.but(left_hand=arm(8, 10, 80), right_hand=arm(8, 10, 80)))
    yield cycle("beam_balance", 2.4, balance)
    yield cycle("dive_jump", 1.0, lambda phase: DIVE.plus(foot=(0, 0.03 * wave(phase), 0)))
