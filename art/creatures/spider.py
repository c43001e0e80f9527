"""The spider: a giant hunting spider, its body 0.75 m off the ground on eight legs that span 3 m, with a seat on its
back and two bristles to hold.

models/creatures/spider.glb has the skin `Body`; clips/spider.glb has `idle`, `walk`, `run`, `jump` and `fall`, with
no root motion: its walker moves it. Its locomotion tree puts them at "Vertical" 0, 1 and 2.
"""

import numpy as np

from figure.rotations import smoothstep
from toolkit.palette import BLACK, CHARCOAL, LEATHER, ORANGE, SAND, mix, shade
from toolkit.shapes import box, cylinder, rod, sphere
from toolkit.skinning import join_skins, rigid

from . import rig

SHELL = mix(CHARCOAL, LEATHER, 0.35)
BAND = mix(ORANGE, SAND, 0.3)
DARK = shade(CHARCOAL, 0.8)

SIDES = (("Left", -1), ("Right", 1))
# Where each leg leaves the body along it, and the heading it reaches out at (0 straight out, positive forward).
LEGS = ((1, 0.36, 55), (2, 0.18, 20), (3, 0.0, -15), (4, -0.18, -48))
BODY_HEIGHT = 0.75


def _reach(sign, heading):
    """A leg's outward direction on the ground."""
    angle = np.radians(heading)
    return np.array([sign * np.cos(angle), 0, np.sin(angle)])


def _bones():
    bones = [
        ("Root", None, (0, 0, 0)),
        ("Body", "Root", (0, BODY_HEIGHT, 0.1)),
        ("Abdomen", "Body", (0, BODY_HEIGHT + 0.05, -0.3)),
        ("Head", "Body", (0, BODY_HEIGHT - 0.02, 0.52)),
    ]
    for side, sign in SIDES:
        bones.append((f"{side}Fang", "Head", (0.08 * sign, BODY_HEIGHT - 0.12, 0.7)))
        for number, along, heading in LEGS:
            out = _reach(sign, heading)
            hip = np.array([0.26 * sign, BODY_HEIGHT, along + 0.1])
            knee = hip + out * 0.75 + (0, 0.45, 0)
            ankle = knee + out * 0.7 + (0, -0.55, 0)
            tip = ankle + out * 0.25 + (0, -(ankle[1]), 0)
            name = f"{side}{number}"
            bones += [
                (f"{name}Hip", "Body", tuple(hip)),
                (f"{name}Knee", f"{name}Hip", tuple(knee)),
                (f"{name}Ankle", f"{name}Knee", tuple(ankle)),
                (f"{name}Tip", f"{name}Ankle", tuple(tip)),
            ]
    return rig.skeleton(bones)


BONES = _bones()


def _at(bone):
    return BONES.rest_positions[bone]


def _body():
    thorax = sphere(1, SHELL, sides=14, rings=8).scaled(0.34, 0.2, 0.36).at(*_at("Body"))
    abdomen = sphere(1, SHELL, sides=14, rings=10).scaled(0.42, 0.36, 0.55).at(*(_at("Abdomen") + (0, 0.08, -0.3)))
    stripes = [
        box(0.5, 0.04, 0.06, BAND).at(*(_at("Abdomen") + (0, 0.42, z))) for z in (-0.12, -0.32, -0.52)
    ]
    head = sphere(1, DARK, sides=12, rings=8).scaled(0.2, 0.16, 0.18).at(*_at("Head"))
    eyes = [box(0.05, 0.05, 0.03, BLACK).at(x, _at("Head")[1] + 0.08, _at("Head")[2] + 0.14) for x in (-0.06, 0.06)]
    eyes += [box(0.03, 0.03, 0.02, BLACK).at(x, _at("Head")[1] + 0.12, _at("Head")[2] + 0.1) for x in (-0.13, 0.13)]
    seat = box(0.42, 0.08, 0.42, LEATHER, bevel=0.03).at(*(_at("Body") + (0, 0.22, -0.05)))
    bristles = cylinder(0.025, 0.28, DARK, sides=6, top=0.012).turned(x=-20).at(0.1, BODY_HEIGHT + 0.14, 0.62)
    parts = [rigid(thorax + seat + bristles + bristles.scaled(-1, 1, 1), "Body"), rigid(abdomen, "Abdomen"),
             rigid(head, "Head")]
    parts += [rigid(stripe, "Abdomen") for stripe in stripes] + [rigid(eye, "Head") for eye in eyes]
    for side, _ in SIDES:
        fang = rod(_at(f"{side}Fang"), _at(f"{side}Fang") + (0, -0.12, 0.04), 0.035, BLACK, sides=5, end_radius=0.01)
        parts.append(rigid(fang, f"{side}Fang"))
    return join_skins(parts)


def _legs():
    parts = []
    for side, _ in SIDES:
        for number, _, _ in LEGS:
            name = f"{side}{number}"
            hip, knee, ankle, tip = (_at(name + joint) for joint in ("Hip", "Knee", "Ankle", "Tip"))
            parts += [
                rigid(rod(hip, knee, 0.07, SHELL, sides=6, end_radius=0.055) + sphere(0.07, DARK, 6, 4).at(*knee),
                      name + "Hip"),
                rigid(rod(knee, ankle, 0.05, SHELL, sides=6, end_radius=0.04) + sphere(0.05, BAND, 6, 4).at(*ankle),
                      name + "Knee"),
                rigid(rod(ankle, tip, 0.035, DARK, sides=6, end_radius=0.012), name + "Ankle"),
            ]
    return join_skins(parts)


def build(output):
    output.write("models/creatures/spider.glb", rig.model(BONES, {"Body": join_skins([_body(), _legs()])}))
    output.write("clips/spider.glb", rig.clips(BONES, _clips()))


# A leg swings forward and back about the upright axis at its hip, and lifts about the level axis across its reach.

def _leg_pose(side, sign, number, heading, swing_degrees, lift_degrees, knee_degrees=0):
    """A positive swing carries the foot forward and a positive lift raises the leg, on either side; a positive knee
    folds the lower leg down."""
    out = _reach(sign, heading)
    across = np.cross((0, 1, 0), out)
    name = f"{side}{number}"
    swing = rig.turned((0, 1, 0), -sign * swing_degrees)
    return {name + "Hip": swing @ rig.turned(across, -lift_degrees), name + "Knee": rig.turned(across, knee_degrees)}


def _stepping(phase, swing, lift, bob):
    # Two sets of four, each a tetrapod that stands while the other steps.
    pose = {}
    for side, sign in SIDES:
        for number, _, heading in LEGS:
            first_set = (number % 2 == 1) == (sign < 0)
            along, raised = rig.stride(phase, 0.0 if first_set else 0.5, 0.5)
            pose.update(_leg_pose(side, sign, number, heading, swing * along, lift * raised, lift * 0.6 * raised))
    pose["Abdomen"] = rig.pitched(bob * np.sin(4 * np.pi * phase))
    return pose


def _clips():
    bones = BONES

    def idle(phase):
        breath = np.sin(2 * np.pi * phase)
        pose = {"Abdomen": rig.pitched(-3 + 2 * breath), "Head": rig.turned((0, 1, 0), 6 * np.sin(2 * np.pi * phase))}
        for side, sign in SIDES:
            pose[f"{side}Fang"] = rig.pitched(8 * np.clip(np.sin(6 * np.pi * phase), 0, 1))
            for number, _, heading in LEGS:
                pose.update(_leg_pose(side, sign, number, heading, 0, 2 * breath))
        return pose

    def gathered(amount):
        def pose(phase):
            share = smoothstep(phase, 0, 0.35) if amount > 0 else 1 + 0 * phase
            result = {"Abdomen": rig.pitched(-8 * share * np.sign(amount))}
            for side, sign in SIDES:
                for number, _, heading in LEGS:
                    result.update(_leg_pose(side, sign, number, heading, 0, amount * share, amount * 0.5 * share))
            return result

        return pose

    return [
        rig.clip(bones, "idle", 2.5, idle),
        rig.clip(bones, "walk", 0.6, lambda p: _stepping(p, 16, 22, 2)),
        rig.clip(bones, "run", 0.34, lambda p: _stepping(p, 22, 28, 4)),
        rig.clip(bones, "jump", 0.45, gathered(30), loop=False),
        rig.clip(bones, "fall", 1.0, gathered(-18)),
    ]
