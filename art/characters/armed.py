"""Fighting with a weapon in the right hand and a shield on the left arm: a light combo of three cuts, a heavy combo
of two, the guard behind the blade or the shield, a parry, and drawing and putting away. The weapon's side is +x."""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.stances import GUARD

# The blade held up before the body, its point forward.
ON_GUARD = GUARD.but(right_reach=(0.22, 1.12, 0.34), right_palm=(0, -30, 0), left_hand=(-0.04, 0.05, 0.26), grip=1)

# Behind the blade (or the shield) raised across the face.
WARDING = ON_GUARD.but(hips=(0, -0.12, -0.03), torso=(14, -12), right_reach=(0.12, 1.42, 0.38), right_palm=(-70, 0, 0),
                       left_reach=(-0.12, 1.3, 0.42), left_palm=(0, 0, 90))


def cut(name, seconds, wind, strike, through, ease="strike"):
    """A cut from `wind` through `strike` (where it lands) on to `through`, each a reach of the right wrist."""
    return keyed(
        name,
        key(0, ON_GUARD),
        key(seconds * 0.3, right_reach=wind, torso=(6, 24), pelvis=(4, 20), ease="smooth"),
        key(seconds * 0.5, right_reach=strike, torso=(12, -20), pelvis=(8, -18), hips=(0, -0.11, 0.09),
            ease=ease, mark="impact"),
        key(seconds * 0.65, right_reach=through, torso=(12, -30)),
        key(seconds, ON_GUARD))


@clip_group
def armed():
    yield cycle("armed_stance", 1.3, lambda phase: ON_GUARD.plus(hips=(0, -0.012 * (1 - wave(phase, 2)) / 2, 0)))
    # The light combo: right to left, back again, and a thrust.
    yield cut("slash_right", 0.6, (0.45, 1.55, 0.1), (0.0, 1.2, 0.72), (-0.35, 0.95, 0.5))
    yield cut("slash_left", 0.6, (-0.2, 1.45, 0.3), (0.1, 1.15, 0.74), (0.5, 1.0, 0.45), ease="smooth")
    yield cut("thrust", 0.65, (0.25, 1.25, -0.05), (0.08, 1.25, 0.92), (0.1, 1.2, 0.8))
    # The heavy combo: an overhead blow, then a wide sweep.
    yield cut("overhead", 0.95, (0.2, 1.85, 0.1), (0.08, 1.0, 0.75), (0.05, 0.8, 0.6), ease="smooth")
    yield cut("sweep", 1.0, (0.55, 1.3, 0.0), (0.05, 1.1, 0.8), (-0.45, 1.05, 0.35), ease="smooth")
    yield cycle("armed_block", 1.2, lambda phase: WARDING.plus(hips=(0, -0.01 * wave(phase, 2), 0)))
    yield keyed("parry", key(0, ON_GUARD), key(0.12, WARDING.but(right_reach=(-0.1, 1.35, 0.55)), ease="burst",
                                                 mark="impact"), key(0.45, ON_GUARD))
    # Drawing from over the right shoulder, and putting back there.
    over_shoulder = ON_GUARD.but(right_reach=(0.2, 1.55, -0.12), right_palm=(30, 0, 0), torso=(4, 18))
    yield keyed("draw_weapon", key(0, GUARD), key(0.3, over_shoulder, mark="impact"), key(0.6, ON_GUARD))
    yield keyed("sheathe_weapon", key(0, ON_GUARD), key(0.3, over_shoulder, mark="impact"), key(0.6, GUARD))
    # The aimed cut's stance: the blade held out to where the cut line's sweeping point lies, in the middle, to the
    # right, the left, above and below; the stance blends between them.
    for name, reach in (("cut_aim_centre", (0.12, 1.25, 0.55)), ("cut_aim_right", (0.55, 1.25, 0.35)),
                        ("cut_aim_left", (-0.35, 1.25, 0.45)), ("cut_aim_up", (0.12, 1.7, 0.35)),
                        ("cut_aim_down", (0.12, 0.85, 0.5))):
        yield cycle(name, 1.0, lambda phase, reach=reach: ON_GUARD.but(right_reach=reach))


# The bow held out before the face in the right fist, limbs upright, the left hand at the string.
BOW_LOW = GUARD.but(right_reach=(0.2, 1.05, 0.3), right_palm=(0, -90, 0), left_reach=(0.0, 1.05, 0.2), grip=1)
BOW_NOCKED = BOW_LOW.but(torso=(4, -30), pelvis=(4, -20), look=(0, 30), right_reach=(0.05, 1.42, 0.62),
                         right_palm=(0, -90, 90), left_reach=(0.02, 1.42, 0.42))
BOW_DRAWN = BOW_NOCKED.but(left_reach=(0.0, 1.48, 0.08), left_palm=(0, 90, -90))


@clip_group
def archery():
    """Drawing the bow from the back and slinging it there again, nocking and drawing an arrow, and loosing it."""
    over_shoulder = BOW_LOW.but(right_reach=(0.2, 1.55, -0.12), right_palm=(30, 0, 0), torso=(4, 18))
    yield keyed("draw_bow", key(0, GUARD), key(0.3, over_shoulder, mark="impact"), key(0.6, BOW_LOW))
    yield keyed("holster_bow", key(0, BOW_LOW), key(0.3, over_shoulder, mark="impact"), key(0.6, GUARD))
    # Up into the aim, the arrow laid on the string, and the string drawn back to the cheek; held there.
    yield keyed("load_arrow", key(0, BOW_LOW), key(0.35, BOW_NOCKED), key(0.9, BOW_DRAWN, ease="smooth"),
                key(1.6, BOW_DRAWN))
    # The string let go: the hand springs back past the ear, and the bow stays up for the next arrow.
    yield keyed("fire_arrow", key(0, BOW_DRAWN), key(0.08, BOW_DRAWN.but(left_reach=(-0.12, 1.5, -0.05)), ease="burst",
                                                    mark="impact"), key(0.6, BOW_NOCKED))
