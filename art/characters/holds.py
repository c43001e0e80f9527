"""Holding weapons (for a layer masked to the upper body), and sitting at a vehicle's controls."""

from figure.clip import clip_group, cycle, key, keyed
from figure.pose import NEUTRAL, Pose
from figure.stances import SEATED, STAND, breathing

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

# A box carried in both hands at the chest, the palms on its ends: the carry place of templates/character/features/
# 07_grab.yaml is 1.05 m up and 0.42 m ahead, and a box with handles is some 0.9 m long.
CARRYING = NEUTRAL.but(chest=(3,), look=(4,), elbow=38, grip=0.85, reach=(0.43, 1.06, 0.42), palm=(0, 0, 90))

# In vehicles the root is on the seat, under the hips.
DRIVING = SEATED.but(
    hips=(0, -0.85), pelvis=(-20,), torso=(14,), foot=(0.14, -0.24, 0.72, -30, 6),
    reach=(0.18, 0.46, 0.35), palm=(-35, -8, 85), elbow=12, grip=0.85)
RIDING = SEATED.but(
    hips=(0, -0.85), pelvis=(20,), torso=(14,), foot=(0.26, -0.5, 0.02, 15, 10), knee=14,
    reach=(0.3, 0.3, 0.6), palm=(-8, -6, 8), elbow=35, grip=0.9)

SITTING_BESIDE = DRIVING.but(reach=(0.15, 0.25, 0.2), palm=(-5, -8, 10), grip=0.25)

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
def grab_holds():
    # The name is the grabbing's own, as its animator state calls it.
    yield held("grabObjects", CARRYING)
    yield held("carrying_grip", NEUTRAL.but(grip=0.85))


def getting_in(name, across, up, seated, swing):
    """From standing beside a seat, facing the way that it faces, to sitting on it: the seat is `across` metres to
    the right and `up` metres higher. `swing` lifts the right foot over a saddle instead of stepping in."""
    lifted = Pose(right_foot=(0.2, 0.55, -0.25, 40, 10), right_knee=30) if swing else Pose(
        right_foot=(0.05, 0.25, 0.15, 10, 8), right_knee=10)
    return keyed(
        name,
        key(0, STAND),
        key(0.3, lifted, hips=(0, -0.1, 0), pelvis=(12,), torso=(18,), look=(10, 20), left_foot=(0.12, 0, 0)),
        key(0.65, hips=(0, -0.45, -0.1), pelvis=(-5,), torso=(22,), look=(6, 10), move=(across * 0.7, up * 0.8, 0),
            left_foot=(0.2, -0.3, 0.2, -10, 8), right_foot=seated["right_foot"]),
        key(1.0, seated, move=(across, up, 0), ease="strike"),
        key(1.2, seated, move=(across, up, 0)),
        slides=True)


def getting_out(name, across, up, seated, swing, stoop=False):
    """The way back: from the seat to standing `across` metres to the left of it and `up` metres lower. With `stoop`
    the head stays down until it is out under a low roof, and only then does the body rise."""
    lifted = Pose(right_foot=(0.25, 0.55, -0.3, 40, 10), right_knee=30) if swing else Pose(
        left_foot=(0.15, -0.2, 0.1, 0, 8))
    if stoop:
        return keyed(
            name,
            key(0, seated),
            key(0.35, lifted, hips=(0, -0.82, -0.05), pelvis=(-8,), torso=(30,), look=(14, -20),
                move=(-across * 0.35, -up * 0.1, 0)),
            key(0.6, hips=(0, -0.62, 0), pelvis=(4,), torso=(26,), look=(10, -14), move=(-across * 0.68, -up * 0.6, 0),
                left_foot=(0.12, 0, 0.05)),
            key(0.85, hips=(0, -0.15, 0), pelvis=(10,), torso=(12,), look=(4, -10), move=(-across, -up, 0),
                left_foot=(0.12, 0, 0.05), right_foot=(0.12, 0.1, -0.1)),
            key(1.1, STAND, move=(-across, -up, 0)),
            slides=True)
    return keyed(
        name,
        key(0, seated),
        key(0.35, lifted, hips=(0, -0.5, -0.05), pelvis=(0,), torso=(24,), look=(8, -20),
            move=(-across * 0.3, -up * 0.1, 0)),
        key(0.75, hips=(0, -0.15, 0), pelvis=(10,), torso=(12,), look=(4, -10), move=(-across * 0.85, -up, 0),
            left_foot=(0.12, 0, 0.05), right_foot=(0.12, 0.1, -0.1)),
        key(1.1, STAND, move=(-across, -up, 0)),
        slides=True)


def jumping_off(name, seated, down=0.45):
    """Leaping out to the left of a moving vehicle, to land on both feet 1.6 m away and `down` metres lower."""
    return keyed(
        name,
        key(0, seated),
        key(0.2, hips=(0, -0.55, 0), pelvis=(10,), torso=(30,), look=(10, -40), move=(-0.3, 0.2, 0)),
        key(0.45, hips=(0, -0.1, 0), pelvis=(0,), torso=(5,), look=(0, -20), move=(-1.1, 0, 0),
            left_foot=(0.15, -0.1, 0.1), right_foot=(0.15, 0.1, -0.1), ease="burst"),
        key(0.65, hips=(0, -0.3, 0), pelvis=(15,), torso=(20,), look=(10,), move=(-1.6, -down, 0),
            left_foot=(0.15, 0, 0.05), right_foot=(0.15, 0, -0.05), ease="strike"),
        key(1.0, STAND, move=(-1.6, -down, 0)),
        slides=True)


@clip_group
def seats():
    yield held("passenger", SITTING_BESIDE)
    for name, pose in (("drive", DRIVING), ("ride", RIDING)):
        yield held(name, pose)
        yield from held(f"{name}_right", STEERING_RIGHT[name]).both_sides()
    yield getting_in("get_in_car", 0.85, 0.45, DRIVING, swing=False)
    yield getting_out("get_out_car", 0.85, 0.45, DRIVING, swing=False)
    yield getting_in("get_on_bike", 0.6, 0.76, RIDING, swing=True)
    yield getting_out("get_off_bike", 0.6, 0.76, RIDING, swing=True)
    yield getting_in("climb_into_cockpit", 0.8, 0.72, DRIVING, swing=False)
    yield getting_out("climb_out_of_cockpit", 0.8, 0.72, DRIVING, swing=False)
    yield jumping_off("jump_off", DRIVING)
    # The front passenger's way, through the door on the right.
    yield getting_in("get_in_car", 0.85, 0.45, SITTING_BESIDE, swing=False).mirrored("get_in_car_from_right")
    yield getting_out("get_out_car", 0.85, 0.45, SITTING_BESIDE, swing=False).mirrored("get_out_of_car_to_right")
    yield jumping_off("jump_off", SITTING_BESIDE).mirrored("jump_off_to_right")
    # The saloon's seats stand 0.28 m above the road, under a roof 1.45 m above it.
    yield getting_out("get_out_of_saloon", 0.85, 0.28, DRIVING, swing=False, stoop=True)
    yield getting_out("get_out_of_saloon", 0.85, 0.28, SITTING_BESIDE, swing=False, stoop=True).mirrored(
        "get_out_of_saloon_to_right")
    yield jumping_off("jump_off_saloon", DRIVING, down=0.28)
    yield jumping_off("jump_off_saloon", SITTING_BESIDE, down=0.28).mirrored("jump_off_saloon_to_right")
