"""Climbing ropes, poles and ladders, and sliding along rails.

On a rope or a pole the root keeps to its line, so the hands close round x = 0, z = 0 and the body hangs behind. On a
rail the root is on the rail, under the feet. A ladder's rungs are 0.3 m apart from 0.2 m up, 0.55 m ahead of the
root where the climb up starts.
"""

from figure.clip import clip_group, cycle, key, keyed, wave
from figure.pose import NEUTRAL, arm
from figure.stances import STAND

# Both hands round the rope, one above the other, and the feet crossed on it below.
ROPE_HANG = NEUTRAL.but(
    hips=(0, 0.02, -0.24), pelvis=(-6,), torso=(12,), look=(6,), knee=18, elbow=30, grip=0.95,
    left_reach=(0.015, 1.93, -0.025), right_reach=(0.015, 1.68, -0.025), palm=(0, 0, 90),
    left_foot=(0.01, 0.42, -0.02, 40, -25), right_foot=(0.02, 0.3, -0.08, 35, 20))

# On a rail the body turns side-on, knees bent and arms out, with the head looking along it.
RAIL_STANCE = NEUTRAL.but(
    hips=(0, -0.2, 0), pelvis=(6, 75), torso=(8, -45), look=(4,), knee=10, elbow=25, grip=0.3,
    left_foot=(0.0, 0, 0.28, 0, 75), right_foot=(0.0, 0, -0.28, 10, 75),
    left_hand=arm(20, 25, 65), right_hand=arm(10, 20, 70))
RAIL_TUCK = RAIL_STANCE.but(hips=(0, -0.38, 0.02), pelvis=(18, 75), torso=(22, -45), knee=14,
                            left_hand=arm(35, 45, 40), right_hand=arm(30, 45, 45))

RUNG_SPACING = 0.3
FIRST_RUNG = 0.2
TOP_RUNG = 3.8
LADDER_AHEAD = 0.55
DECK = 4.0


def rope(phase, reach, legs):
    """Hand over hand: `reach` is how far each hand travels, `legs` how far the feet do."""
    swing = wave(phase)
    return ROPE_HANG.plus(
        hips=(0, 0.04 * wave(phase, 2)), torso=(2 * wave(phase, 2),),
        left_reach=(0, reach * swing), right_reach=(0, -reach * swing),
        left_foot=(0, -legs * swing), right_foot=(0, legs * swing))


def rope_slide(phase):
    """Hands together and loose, legs clamped, sinking."""
    return ROPE_HANG.but(
        left_reach=(0.015, 1.86, -0.025), right_reach=(0.015, 1.76, -0.025), grip=0.7, look=(20,),
        left_foot=(0.01, 0.36, -0.02, 40, -25), right_foot=(0.02, 0.3, -0.06, 35, 20)).plus(
        hips=(0, 0.01 * wave(phase)))


def rung(height):
    """The nearest rung at or below a height."""
    index = max(0, min(int(round((height - FIRST_RUNG) / RUNG_SPACING)), 12))
    return FIRST_RUNG + index * RUNG_SPACING


def ladder_up():
    """From 0.55 m in front of a 4 m ladder, up it rung by rung and onto the deck behind its top."""
    stand_off = 0.2  # The root's distance forward while on the ladder.
    hand_z, foot_z = LADDER_AHEAD - stand_off - 0.03, LADDER_AHEAD - stand_off - 0.1
    keys = [key(0, STAND),
            key(0.35, move=(0, 0, stand_off), hips=(0, -0.04, -0.06), pelvis=(6,), torso=(6,), look=(-10,),
                elbow=20, grip=0.95, left_reach=(0.2, 1.4, hand_z), right_reach=(0.2, 1.7, hand_z), palm=(0, 0, 0))]
    time = 0.35
    for step in range(1, 14):
        time += 0.32
        height = FIRST_RUNG + RUNG_SPACING * (step - 1)
        lead, other = ("right", "left") if step % 2 else ("left", "right")
        controls = {f"{lead}_foot": (0.13, 0, foot_z, 0, 5)}
        grip = rung(min(height + 1.5, TOP_RUNG))
        if grip > height + 0.9:
            controls[f"{other}_reach"] = (0.2, grip - height, hand_z)
        keys.append(key(time, move=(0, height, stand_off), mark="top" if step == 13 else None, **controls))
    keys.append(key(time + 0.45, move=(0, DECK + 0.15, LADDER_AHEAD + 0.1), hips=(0, -0.2), pelvis=(30,), torso=(20,),
                    left_foot=(0.13, -0.15, 0.0, 30), hand=arm(30, 40, 14)))
    keys.append(key(time + 0.95, STAND, move=(0, DECK, LADDER_AHEAD + 0.5)))
    return keyed("ladder_up", *keys)


def ladder_down():
    """From the deck, 0.55 m behind a ladder's top and facing it: round, over and down it, and off at its foot."""
    stand_off = 0.2
    # Once turned round, the ladder is behind the root's start: the root goes out past it and faces back.
    out = LADDER_AHEAD + stand_off
    hand_z, foot_z = stand_off - 0.03, stand_off - 0.1
    keys = [key(0, STAND),
            key(0.5, move=(0, 0, LADDER_AHEAD - 0.15), turn=(180,), hips=(0, -0.25), pelvis=(30,), torso=(20,),
                hand=arm(30, 40, 14)),
            key(1.0, move=(0, TOP_RUNG - DECK, out), turn=(180,), hips=(0, -0.04, -0.06), pelvis=(6,), torso=(6,), look=(20,),
                elbow=20, grip=0.95, left_reach=(0.2, 1.3, hand_z), right_reach=(0.2, 1.3, hand_z), palm=(0, 0, 0),
                left_foot=(0.13, 0, foot_z, 0, 5), right_foot=(0.13, 0, foot_z, 0, 5))]
    time = 1.0
    for step in range(1, 13):
        time += 0.32
        height = TOP_RUNG - RUNG_SPACING * step
        lead, other = ("right", "left") if step % 2 else ("left", "right")
        controls = {f"{lead}_foot": (0.13, 0, foot_z, 0, 5)}
        grip = rung(min(height + 1.2, TOP_RUNG))
        controls[f"{other}_reach"] = (0.2, grip - height, hand_z)
        keys.append(key(time, move=(0, height - DECK, out), turn=(180,), **controls))
    keys.append(key(time + 0.4, STAND, move=(0, -DECK, out + 0.35), turn=(180,)))
    return keyed("ladder_down", *keys)


@clip_group
def climbing():
    yield cycle("rope_climb", 0.8, lambda phase: rope(phase, 0.16, 0.1))
    yield cycle("rope_hang", 2.4, lambda phase: ROPE_HANG.plus(hips=(0, 0.01 * wave(phase)), look=(3 * wave(phase),)))
    yield cycle("rope_slide", 0.6, rope_slide)
    yield cycle("rail_slide", 1.2, lambda phase: RAIL_STANCE.plus(
        torso=(2 * wave(phase), 0, 3 * wave(phase, delay=0.3)), left_hand=(0, 0.03 * wave(phase)),
        right_hand=(0, -0.03 * wave(phase))), slides=True)
    yield cycle("rail_tuck", 1.2, lambda phase: RAIL_TUCK.plus(torso=(0, 0, 2 * wave(phase))), slides=True)
    yield ladder_up()
    yield ladder_down()
