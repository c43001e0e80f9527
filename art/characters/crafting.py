"""Crafting: putting something together in the hands, and hammering at a workbench."""

from figure.clip import clip_group, key, keyed
from figure.stances import STAND


def craft_in_hands():
    """Turns a small thing over before the chest, both hands on it."""
    held = dict(right_reach=(0.08, 1.1, 0.3), left_reach=(-0.08, 1.1, 0.3), right_grip=0.6, left_grip=0.6, look=(30,))
    return keyed(
        "craft_in_hands",
        key(0, STAND),
        key(0.35, torso=(8,), right_palm=(-20, 10), left_palm=(-20, -10), **held),
        key(0.75, torso=(10, 6), right_palm=(-35, 40), left_palm=(-10, -30), **held),
        key(1.15, torso=(8, -6), right_palm=(-10, -20), left_palm=(-35, 30), **held),
        key(1.5, STAND))


def craft_at_bench():
    """Three blows of a hammer on a bench 0.9 m up and 0.5 m ahead, the left hand steadying the work."""
    steady = dict(left_reach=(-0.18, 0.98, 0.48), left_palm=(-80, 0), left_grip=0.3, torso=(16,), look=(38,))
    raised = dict(right_reach=(0.16, 1.35, 0.3), right_palm=(-10, 0), right_grip=0.9)
    struck = dict(right_reach=(0.12, 1.0, 0.5), right_palm=(-75, 0), right_grip=0.9)
    return keyed(
        "craft_at_bench",
        key(0, STAND),
        key(0.3, **steady, **raised),
        *(key(0.3 + 0.4 * blow + 0.2, **steady, **struck, ease="strike", mark="blow") for blow in range(3)),
        key(1.5, **steady, **raised),
        key(1.9, STAND))


@clip_group
def crafting():
    yield craft_in_hands()
    yield craft_at_bench()
