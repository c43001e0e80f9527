"""Holding weapons (for a layer masked to the upper body), and sitting at a vehicle's controls."""

from figure.clip import clip_group, cycle, key, keyed
from figure.pose import NEUTRAL
from figure.stances import SEATED, breathing

# These bend nothing below the chest, so they face ahead over any gait.
PISTOL_AIM = NEUTRAL.but(
    chest=(6, -6), look=(6, 0, 4), shrug=5, elbow=25, grip=0.8,
    right_reach=(0.075, 1.47, 0.55), right_palm=(0, 0, 90), left_reach=(0.0, 1.44, 0.53), left_palm=(0, -18, 100))
PISTOL_READY = PISTOL_AIM.but(
    chest=(4,), look=(2,), shrug=0,
    right_reach=(0.07, 1.12, 0.34), right_palm=(40, -8, 90), left_reach=(0.01, 1.1, 0.33), left_palm=(40, -20, 100))
RIFLE_AIM = NEUTRAL.but(
    chest=(7, 38), look=(9, 0, 10), right_shrug=8, right_elbow=42, left_elbow=0, right_grip=0.8, left_grip=0.55,
    right_reach=(0.16, 1.37, 0.19), right_palm=(0, 0, 90), left_reach=(-0.08, 1.37, 0.51), left_palm=(-10, -45, 165))
RIFLE_READY = RIFLE_AIM.but(
    chest=(4, 16), look=(2,), right_shrug=0, right_elbow=28, left_elbow=15,
    right_reach=(0.16, 1.16, 0.19), right_palm=(22, -42, 90), left_reach=(0.1, 1.07, 0.37), left_palm=(5, -10, 165))

WEAPON_HOLDS = {"pistol": (PISTOL_READY, PISTOL_AIM), "rifle": (RIFLE_READY, RIFLE_AIM)}

# In vehicles the root is on the seat, under the hips.
DRIVING = SEATED.but(
    hips=(0, -0.85), pelvis=(-20,), torso=(14,), foot=(0.14, -0.24, 0.72, -30, 6),
    reach=(0.18, 0.46, 0.35), palm=(-35, -8, 85), elbow=12, grip=0.85)
RIDING = SEATED.but(
    hips=(0, -0.85), pelvis=(20,), torso=(14,), foot=(0.26, -0.5, 0.02, 15, 10), knee=14,
    reach=(0.3, 0.3, 0.6), palm=(-8, -6, 8), elbow=35, grip=0.9)

STEERING_RIGHT = {
    "drive": DRIVING.plus(left_reach=(-0.07, 0.14, 0.04), right_reach=(-0.07, -0.14, -0.04), left_palm=(0, 0, -45),
                          right_palm=(25, 0, 35), torso=(0, 3, 5), look=(0, 16)),
    "ride": RIDING.plus(left_reach=(-0.01, 0, 0.07), right_reach=(-0.01, 0, -0.07), hips=(0.04,), torso=(0, 8, 12),
                        look=(0, 16), right_knee=14),
}


def held(name, pose):
    return cycle(name, 2.4, lambda phase: breathing(pose, phase, depth=0.5))


@clip_group
def weapon_holds():
    for weapon, (ready, aim) in WEAPON_HOLDS.items():
        yield held(f"{weapon}_ready", ready)
        yield held(f"{weapon}_aim", aim)
        kicked = aim.plus(reach=(0, 0.02, -0.04), palm=(-9,), chest=(-3,))
        yield keyed(f"{weapon}_fire", key(0, aim, mark="shot"), key(0.05, kicked, ease="burst"), key(0.25, aim))


@clip_group
def seats():
    yield held("passenger", DRIVING.but(reach=(0.15, 0.25, 0.2), palm=(-5, -8, 10), grip=0.25))
    for name, pose in (("drive", DRIVING), ("ride", RIDING)):
        yield held(name, pose)
        yield from held(f"{name}_right", STEERING_RIGHT[name]).both_sides()
