"""The character's own forearms in first person, for what no gun brings arms of its own to: what is carried in the
hands, a crate that is dragged, a ladder's rungs. Each is one arm in its own space: the hand closed round a bar at the
origin that runs across the palm along x, knuckles forward (+z) and the back of the hand up, and the forearm running
back along -z and out of the view. The code aims it from the shoulder at the grip, so one arm serves every grip."""

from toolkit.gltf import model
from toolkit.palette import CHARCOAL, ORANGE, SKIN_TAN, shade
from toolkit.shapes import box, rod, sphere

SLEEVE = ORANGE
CUFF = shade(ORANGE, 0.8)
KNUCKLES = shade(SKIN_TAN, 0.92)

WRIST = (0, 0.01, -0.07)
ELBOW = (0, -0.02, -0.52)
SHOULDER = (0, -0.06, -0.9)  # The upper arm runs on out of the view, however far the grip.


def hand(side):
    """A hand round a bar 3 cm thick: the back of the hand over it, the fingers curled down in front of it and under,
    and the thumb round its near side. Wider than the bar, so that none of it shows through from behind."""
    back = box(0.085, 0.03, 0.08, SKIN_TAN, 0.01).at(0, 0.028, -0.02)
    fingers = box(0.08, 0.05, 0.026, KNUCKLES, 0.009).at(0, 0.004, 0.028)
    under = box(0.078, 0.02, 0.05, shade(SKIN_TAN, 0.88), 0.007).at(0, -0.024, 0.008)
    thumb = rod((0.035 * side, 0.02, -0.045), (0.03 * side, -0.018, -0.01), 0.011, SKIN_TAN)
    return back + fingers + under + thumb


def forearm(side):
    """Skin at the wrist, then the jacket's cuff and sleeve back to the elbow and beyond, a watch on the left wrist."""
    cuff = tuple(w + (e - w) * 0.2 for w, e in zip(WRIST, ELBOW))
    arm = (rod(WRIST, cuff, 0.027, SKIN_TAN, 8) + rod(cuff, ELBOW, 0.043, SLEEVE, 8, end_radius=0.052)
           + rod(cuff, tuple(c + (e - c) * 0.08 for c, e in zip(cuff, ELBOW)), 0.046, CUFF, 8)
           + sphere(0.052, SLEEVE).at(*ELBOW) + rod(ELBOW, SHOULDER, 0.052, SLEEVE, 8, end_radius=0.06))
    if side < 0:
        arm = arm + box(0.058, 0.018, 0.05, CHARCOAL, 0.004).at(0, WRIST[1] + 0.022, WRIST[2] - 0.01)
    return arm


@model
def first_person_arm_right():
    yield hand(1)
    yield forearm(1)


@model
def first_person_arm_left():
    yield hand(-1)
    yield forearm(-1)
