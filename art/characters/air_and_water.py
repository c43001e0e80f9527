"""Swimming, flying, the jetpack, sliding, gliding and falling. Physics carries the body in all of them, so they have
no root motion. A pose that lies along the water or the air is drawn standing and tipped forward by `spin` about the
hips; the feet are then given relative to the hips' height, as they hang free."""

from figure.clip import clip_group, cycle, wave
from figure.pose import NEUTRAL, arm

# Upright in the water, head and shoulders out, arms sculling and legs cycling slowly.
TREAD = NEUTRAL.but(
    pelvis=(4,), torso=(6,), look=(-4,), knee=12, elbow=35, grip=0.1,
    left_foot=(0.14, 0.25, 0.08, 30), right_foot=(0.14, 0.15, -0.1, 40),
    left_hand=arm(40, 30, 35), right_hand=arm(40, 30, 35), palm=(0, 0, 0))

# Breaststroke at the surface: the body slopes forward, the head stays up.
BREASTSTROKE = NEUTRAL.but(
    spin=(55,), pelvis=(4,), torso=(-6,), look=(-50,), knee=20, elbow=20, grip=0.05,
    foot=(0.14, 0.1, -0.05, 50))

# Under water the body lies flat, arms ahead, and kicks from the hips.
DIVE = NEUTRAL.but(
    spin=(82,), torso=(-4,), look=(-60,), knee=10, elbow=6, grip=0.05, shrug=12,
    left_hand=(0.05, 0.52, 0.12), right_hand=(-0.05, 0.52, 0.12), foot=(0.1, 0, 0, 55))

# Flying: flat along the view, the right fist thrust ahead and the left arm along the side.
FLY = NEUTRAL.but(
    spin=(78,), torso=(-6,), look=(-62,), knee=4, grip=1, shrug=10,
    right_hand=(0.02, 0.55, 0.1), left_hand=arm(-10, 6, 12), foot=(0.08, 0, 0, 60))

# Hovering, with the jetpack or in flight: upright, legs hanging a little bent, arms loose.
HOVER = NEUTRAL.but(
    pelvis=(-4,), torso=(8,), look=(6,), knee=8, elbow=28, grip=0.6,
    left_foot=(0.13, 0.06, 0.06, 35), right_foot=(0.13, 0.12, -0.08, 45),
    left_hand=arm(20, 45, 18), right_hand=arm(20, 45, 18))

# Sliding: side-on, knees bent, arms out for balance, the head looking down the slope.
SLIDE = NEUTRAL.but(
    hips=(0, -0.26, 0), pelvis=(10, 70), torso=(12, -48), look=(6, -20), knee=12, elbow=20, grip=0.3,
    left_foot=(0.0, 0, 0.3, 0, 70), right_foot=(0.0, 0, -0.3, 12, 70),
    left_hand=arm(25, 20, 70), right_hand=arm(15, 25, 75))

# Under the glider: sitting in the harness, both hands up on the lines.
GLIDE = NEUTRAL.but(
    hips=(0, -0.05, 0), pelvis=(-35,), torso=(22,), look=(10,), knee=6, grip=0.9, elbow=30,
    foot=(0.14, 0.35, 0.35, -10), left_reach=(0.28, 1.95, 0.05), right_reach=(-0.28, 1.95, 0.05))

# Falling freely: face down, arms and legs spread in an arch.
FREE_FALL = NEUTRAL.but(
    spin=(85,), pelvis=(-12,), torso=(-14,), look=(-45,), knee=35, elbow=45, grip=0.2,
    left_hand=arm(90, 40, 70), right_hand=arm(90, 40, 70), foot=(0.3, 0.15, -0.15, 20))


def stroke(phase):
    """Arms sweep out and back while the legs kick, then both glide."""
    pull, kick = wave(phase), wave(phase, delay=0.3)
    return BREASTSTROKE.plus(
        left_hand=(0.12 * pull, 0.08 * pull, 0.2 + 0.15 * pull), right_hand=(-0.12 * pull, 0.08 * pull, 0.2 + 0.15 * pull),
        foot=(0.05 * kick, 0.08 * kick, 0), hips=(0, 0.03 * pull), look=(4 * pull,))


def tread(phase):
    return TREAD.plus(
        left_hand=(0.06 * wave(phase), 0, 0.05 * wave(phase, delay=0.25)),
        right_hand=(0.06 * wave(phase, delay=0.5), 0, 0.05 * wave(phase, delay=0.75)),
        left_foot=(0, 0.08 * wave(phase), 0.06 * wave(phase, delay=0.25)),
        right_foot=(0, -0.08 * wave(phase), -0.06 * wave(phase, delay=0.25)), hips=(0, 0.02 * wave(phase, 2)))


def dolphin(phase):
    kick = wave(phase)
    return DIVE.plus(torso=(4 * kick,), pelvis=(5 * kick,), foot=(0, 0.12 * kick, 0, 15 * kick), knee=(6 * kick,))


@clip_group
def air_and_water():
    yield cycle("swim_surface", 1.3, stroke)
    yield cycle("swim_tread", 2.0, tread)
    yield cycle("swim_dive", 0.9, dolphin)
    yield cycle("fly", 1.6, lambda phase: FLY.plus(torso=(0, 0, 3 * wave(phase)), look=(2 * wave(phase, 2),)))
    yield cycle("hover", 2.2, lambda phase: HOVER.plus(
        left_foot=(0, 0.04 * wave(phase), 0.03 * wave(phase)), right_foot=(0, -0.04 * wave(phase), -0.03 * wave(phase)),
        torso=(2 * wave(phase, 2),)))
    yield cycle("slide", 1.2, lambda phase: SLIDE.plus(
        torso=(2 * wave(phase), 0, 3 * wave(phase, delay=0.3)), left_hand=(0, 0.04 * wave(phase)),
        right_hand=(0, -0.04 * wave(phase))), slides=True)
    yield cycle("glide", 2.6, lambda phase: GLIDE.plus(
        foot=(0, 0.03 * wave(phase), 0.04 * wave(phase, delay=0.4)), torso=(0, 0, 2 * wave(phase))))
    yield cycle("free_fall", 0.7, lambda phase: FREE_FALL.plus(
        left_hand=(0, 0.03 * wave(phase), 0), right_hand=(0, -0.03 * wave(phase), 0),
        left_foot=(0, 0.03 * wave(phase, delay=0.5)), right_foot=(0, -0.03 * wave(phase, delay=0.5))))
