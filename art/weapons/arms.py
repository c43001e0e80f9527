"""The arms seen in first person, one pair for each gun, in the gun's own space: the right hand on the grip at the
origin, the left on the foregrip, and both forearms running back and down out of the view. A pistol of a pair has
one arm instead, on whichever hand holds it."""

from toolkit.gltf import model
from toolkit.palette import CHARCOAL, ORANGE, SKIN_TAN, shade
from toolkit.shapes import box, rod, sphere

SLEEVE = ORANGE
CUFF = shade(ORANGE, 0.8)

# Where each gun's foregrip is (y, z), as its model places it; a pistol's "foregrip" is the cupping hand under the grip.
FOREGRIPS = {
    "pistol": (-0.025, 0.012),
    "rifle": (0.035, 0.27),
    "shotgun": (0.025, 0.28),
    "sniper_rifle": (0.025, 0.28),
    "grenade_launcher": (0.0, 0.3),
    "rocket_launcher": (0.0, 0.24),
    "laser_rifle": (0.035, 0.27),
}


def hand(at, side):
    """A closed hand round a grip: the palm, the knuckles across the front and the thumb over the top. The palm is
    wider than a grip (3 cm), so that none of the grip's far side shows through the hand from behind."""
    x, y, z = at
    palm = box(0.056, 0.085, 0.075, SKIN_TAN, 0.012).at(x + 0.009 * side, y - 0.005, z - 0.012)
    knuckles = box(0.045, 0.07, 0.03, shade(SKIN_TAN, 0.92), 0.01).at(x - 0.01 * side, y - 0.01, z + 0.03)
    thumb = rod((x + 0.02 * side, y + 0.03, z - 0.02), (x, y + 0.045, z + 0.03), 0.011, SKIN_TAN)
    return palm + knuckles + thumb


def forearm(wrist, elbow):
    """Skin at the wrist, then the jacket's cuff and sleeve back to the elbow."""
    cuff = tuple(w + (e - w) * 0.18 for w, e in zip(wrist, elbow))
    return (rod(wrist, cuff, 0.026, SKIN_TAN, 8) + rod(cuff, elbow, 0.042, SLEEVE, 8, end_radius=0.05)
            + rod(cuff, tuple(c + (e - c) * 0.08 for c, e in zip(cuff, elbow)), 0.045, CUFF, 8)
            + sphere(0.05, SLEEVE).at(*elbow))


def arms(gun):
    foregrip_y, foregrip_z = FOREGRIPS[gun]
    right_wrist = (0.03, -0.055, -0.05)
    yield hand((0, 0, 0), 1)
    yield forearm(right_wrist, (0.17, -0.24, -0.46))

    if gun == "pistol":
        left = (-0.03, foregrip_y - 0.02, foregrip_z)
        yield hand(left, -1)
        yield forearm((left[0] - 0.03, left[1] - 0.05, left[2] - 0.05), (-0.2, -0.25, -0.44))
    else:
        left = (-0.012, foregrip_y - 0.035, foregrip_z)
        yield hand(left, -1)
        yield forearm((left[0] - 0.035, left[1] - 0.055, left[2] - 0.04), (-0.24, -0.3, foregrip_z - 0.42))

    # The watch strap keeps the right wrist from reading as a stump from close by.
    yield box(0.056, 0.016, 0.05, CHARCOAL, 0.004).at(right_wrist[0] + 0.005, right_wrist[1] - 0.005, right_wrist[2])


def one_arm(side):
    """A single arm for a pistol held alone in that hand, as one of a pair: the other arm's mirror image when left."""
    wrist = (0.03 * side, -0.055, -0.05)
    yield hand((0, 0, 0), side)
    yield forearm(wrist, (0.17 * side, -0.24, -0.46))
    yield box(0.056, 0.016, 0.05, CHARCOAL, 0.004).at(wrist[0] + 0.005 * side, wrist[1] - 0.005, wrist[2])


@model
def arms_pistol():
    yield from arms("pistol")


@model
def arm_pistol_right():
    yield from one_arm(1)


@model
def arm_pistol_left():
    yield from one_arm(-1)


@model
def arms_rifle():
    yield from arms("rifle")


@model
def arms_shotgun():
    yield from arms("shotgun")


@model
def arms_sniper_rifle():
    yield from arms("sniper_rifle")


@model
def arms_grenade_launcher():
    yield from arms("grenade_launcher")


@model
def arms_rocket_launcher():
    yield from arms("rocket_launcher")


@model
def arms_laser_rifle():
    yield from arms("laser_rifle")
