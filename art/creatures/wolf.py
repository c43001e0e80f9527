"""The wolf: a grey wolf big enough to be ridden, 1.1 m at the shoulder, with a saddle that can be left off.

models/creatures/wolf.glb has the skins `Fur` and `Saddle`; clips/wolf.glb has `idle`, `walk` (1.5 m/s), `trot`
(4 m/s), `gallop` (7.5 m/s), `jump` and `fall`. Its locomotion tree puts them at "Vertical" 0, 0.5, 1 and 2.
"""

import numpy as np

from figure.rotations import smoothstep
from toolkit.palette import BLACK, CHARCOAL, CREAM, LEATHER, SLATE, STONE, mix, shade
from toolkit.shapes import box, cylinder, rod, sphere
from toolkit.skinning import blended, join_skins, rigid

from . import rig

GREY = mix(SLATE, STONE, 0.35)
DARK_GREY = shade(SLATE, 0.8)
BELLY = mix(STONE, CREAM, 0.5)

SIDES = (("Left", -1), ("Right", 1))
LEG_X = 0.2


def _bones():
    bones = [
        ("Root", None, (0, 0, 0)),
        ("WolfPelvis", "Root", (0, 1.0, -0.5)),
        ("WolfSpine", "WolfPelvis", (0, 1.03, -0.05)),
        ("WolfChest", "WolfSpine", (0, 1.05, 0.4)),
        ("WolfNeck", "WolfChest", (0, 1.15, 0.62)),
        ("WolfHead", "WolfNeck", (0, 1.4, 0.85)),
        ("WolfJaw", "WolfHead", (0, 1.33, 0.95)),
        ("WolfTail1", "WolfPelvis", (0, 1.02, -0.78)),
        ("WolfTail2", "WolfTail1", (0, 0.94, -1.06)),
        ("WolfTail3", "WolfTail2", (0, 0.82, -1.32)),
    ]
    for side, sign in SIDES:
        x = LEG_X * sign
        bones += [
            (f"{side}FrontUpper", "WolfChest", (x, 0.98, 0.45)),
            (f"{side}FrontLower", f"{side}FrontUpper", (x, 0.55, 0.42)),
            (f"{side}FrontPaw", f"{side}FrontLower", (x, 0.1, 0.46)),
            (f"{side}BackUpper", "WolfPelvis", (x, 0.98, -0.55)),
            (f"{side}BackLower", f"{side}BackUpper", (x, 0.58, -0.42)),
            (f"{side}BackAnkle", f"{side}BackLower", (x, 0.32, -0.62)),
            (f"{side}BackPaw", f"{side}BackAnkle", (x, 0.08, -0.56)),
        ]
    return rig.skeleton(bones)


BONES = _bones()


def _at(bone):
    return BONES.rest_positions[bone]


def _torso():
    # One long barrel, deeper at the chest, handed from the hips to the chest along its length.
    barrel = sphere(1, GREY, sides=14, rings=10).scaled(0.34, 0.33, 0.72).at(0, 1.0, -0.08)
    barrel = barrel.warped(lambda p: p + np.column_stack([0 * p[:, 0], -0.06 * np.clip(p[:, 2], 0, 1), 0 * p[:, 0]]))
    belly = sphere(1, BELLY, sides=12, rings=8).scaled(0.26, 0.2, 0.55).at(0, 0.86, 0.05)
    ruff = sphere(1, DARK_GREY, sides=12, rings=8).scaled(0.36, 0.38, 0.32).at(0, 1.1, 0.42)
    stops = [(-0.6, "WolfPelvis"), (-0.05, "WolfSpine"), (0.4, "WolfChest")]
    return join_skins([blended(barrel, "z", stops), blended(belly, "z", stops), rigid(ruff, "WolfChest")])


def _head():
    neck = rod(_at("WolfChest") + (0, 0.08, 0.1), _at("WolfHead") + (0, -0.05, -0.05), 0.17, GREY, sides=10, end_radius=0.13)
    skull = box(0.3, 0.26, 0.3, GREY, bevel=0.07).at(0, 1.45, 0.9)
    snout = box(0.16, 0.13, 0.26, BELLY, bevel=0.04).at(0, 1.4, 1.12)
    nose = box(0.08, 0.06, 0.06, BLACK, bevel=0.02).at(0, 1.44, 1.25)
    brow = box(0.26, 0.05, 0.06, DARK_GREY, bevel=0.02).at(0, 1.53, 1.04)
    eyes = box(0.035, 0.035, 0.02, BLACK).at(0.08, 1.5, 1.06).both_sides()
    ears = cylinder(0.06, 0.17, DARK_GREY, sides=4, top=0).turned(z=-14).at(0.1, 1.54, 0.86).both_sides()
    jaw = box(0.14, 0.06, 0.22, BELLY, bevel=0.02).at(0, 1.33, 1.1)
    return join_skins([rigid(neck, "WolfNeck"), rigid(skull + snout + nose + brow + eyes + ears, "WolfHead"), rigid(jaw, "WolfJaw")])


def _tail():
    pieces = []
    for bone, end, radius in (("WolfTail1", "WolfTail2", 0.08), ("WolfTail2", "WolfTail3", 0.095), ("WolfTail3", None, 0.075)):
        tip = _at(end) if end else _at(bone) + (0, -0.14, -0.24)
        color = CREAM if end is None else DARK_GREY
        pieces.append(rigid(rod(_at(bone), tip, radius, color, sides=8, end_radius=radius * 0.8), bone))
    return join_skins(pieces)


def _legs():
    pieces = []
    for side, _ in SIDES:
        front, back = f"{side}Front", f"{side}Back"
        pieces += [
            rigid(rod(_at(front + "Upper") + (0, 0.05, 0), _at(front + "Lower"), 0.1, GREY, sides=8, end_radius=0.07),
                  front + "Upper"),
            rigid(rod(_at(front + "Lower"), _at(front + "Paw"), 0.065, GREY, sides=8, end_radius=0.05), front + "Lower"),
            rigid(box(0.12, 0.08, 0.18, DARK_GREY, bevel=0.03).at(*(_at(front + "Paw") + (0, -0.05, 0.04))),
                  front + "Paw"),
            rigid(rod(_at(back + "Upper") + (0, 0.06, 0.02), _at(back + "Lower"), 0.13, GREY, sides=8, end_radius=0.08),
                  back + "Upper"),
            rigid(rod(_at(back + "Lower"), _at(back + "Ankle"), 0.07, GREY, sides=8, end_radius=0.055), back + "Lower"),
            rigid(rod(_at(back + "Ankle"), _at(back + "Paw"), 0.05, GREY, sides=8), back + "Ankle"),
            rigid(box(0.12, 0.08, 0.18, DARK_GREY, bevel=0.03).at(*(_at(back + "Paw") + (0, -0.03, 0.05))),
                  back + "Paw"),
        ]
    return join_skins(pieces)


def _saddle():
    seat = box(0.46, 0.1, 0.56, LEATHER, bevel=0.04).at(0, 1.31, -0.05)
    cantle = box(0.38, 0.12, 0.08, shade(LEATHER, 0.8), bevel=0.03).at(0, 1.37, -0.32)
    blanket = box(0.64, 0.04, 0.7, mix(LEATHER, CREAM, 0.4)).at(0, 1.28, -0.05)
    flaps = box(0.03, 0.4, 0.32, LEATHER).at(0.33, 1.1, -0.03).both_sides()
    horn = cylinder(0.04, 0.14, CHARCOAL, sides=8).at(0, 1.34, 0.2)
    straps = box(0.025, 0.06, 0.6, shade(LEATHER, 0.7)).turned(x=90).at(0.34, 0.98, -0.05).both_sides()
    return rigid(seat + cantle + blanket + flaps + horn + straps, "WolfSpine")


def build(output):
    body = join_skins([_torso(), _head(), _tail(), _legs()])
    output.write("models/creatures/wolf.glb", rig.model(BONES, {"Fur": body, "Saddle": _saddle()}))
    output.write("clips/wolf.glb", rig.clips(BONES, _clips()))


# Clips. Leg swings are pitch, in degrees about each shoulder and hip: positive swings the foot back.

def _legs_in_gait(phase, offsets, duty, swing, bend):
    pose = {}
    for (leg, offset) in offsets.items():
        along, lift = rig.stride(phase, offset, duty)
        front = "Front" in leg
        pose[leg + "Upper"] = rig.pitched(-swing * along)
        if front:
            pose[leg + "Lower"] = rig.pitched(bend * 1.4 * lift + 6 * along)
            pose[leg + "Paw"] = rig.pitched(bend * 0.8 * lift)
        else:
            pose[leg + "Lower"] = rig.pitched(-bend * 0.9 * lift - 4 * along)
            pose[leg + "Ankle"] = rig.pitched(bend * 1.2 * lift)
    return pose


def _gait(phase, offsets, duty, swing, bend, bob, sway, tail):
    two = np.cos(4 * np.pi * phase)
    pose = _legs_in_gait(phase, offsets, duty, swing, bend)
    pose["WolfPelvis"] = rig.pitched(sway * np.sin(2 * np.pi * phase))
    pose["WolfChest"] = rig.pitched(-sway * np.sin(2 * np.pi * phase))
    pose["WolfNeck"] = rig.pitched(-12 + bob * 4 * two)
    pose["WolfHead"] = rig.pitched(10 - bob * 3 * two)
    pose["WolfTail1"] = rig.pitched(-25 + tail * np.sin(2 * np.pi * phase))
    pose["WolfTail2"] = rig.pitched(10 + tail * 0.5 * np.sin(2 * np.pi * phase - 1))
    return pose


def _clips():
    bones = BONES
    walk_steps = {"LeftBack": 0.0, "LeftFront": 0.25, "RightBack": 0.5, "RightFront": 0.75}
    trot_steps = {"LeftFront": 0.0, "RightBack": 0.0, "RightFront": 0.5, "LeftBack": 0.5}
    gallop_steps = {"LeftBack": 0.0, "RightBack": 0.08, "LeftFront": 0.5, "RightFront": 0.58}

    def idle(phase):
        breath = np.sin(2 * np.pi * phase)
        return {
            "WolfSpine": rig.pitched(1.5 * breath),
            "WolfNeck": rig.pitched(-14 + 2 * breath),
            "WolfHead": rig.pitched(12 + 8 * np.sin(2 * np.pi * phase - 0.5)) @ rig.turned((0, 1, 0), 10 * np.sin(2 * np.pi * phase)),
            "WolfJaw": rig.pitched(4 + 4 * np.clip(breath, 0, 1)),
            "WolfTail1": rig.pitched(-30 + 0 * phase) @ rig.turned((0, 1, 0), 14 * np.sin(4 * np.pi * phase)),
        }

    def bobbing(height, cycles=2):
        return lambda phase: {"WolfPelvis": np.column_stack([0 * phase, height * np.cos(2 * np.pi * cycles * phase), 0 * phase])}

    def jump(phase):
        reach = smoothstep(phase, 0, 0.4)
        pose = {"WolfPelvis": rig.pitched(-12 * reach), "WolfChest": rig.pitched(6 * reach), "WolfNeck": rig.pitched(-20 * reach)}
        for side, _ in SIDES:
            pose[f"{side}FrontUpper"] = rig.pitched(-45 * reach)
            pose[f"{side}FrontLower"] = rig.pitched(20 * reach)
            pose[f"{side}BackUpper"] = rig.pitched(40 * reach)
            pose[f"{side}BackLower"] = rig.pitched(-10 * reach)
        pose["WolfTail1"] = rig.pitched(-10 * reach)
        return pose

    def fall(phase):
        flutter = 4 * np.sin(2 * np.pi * phase)
        pose = {"WolfNeck": rig.pitched(-6 + flutter), "WolfTail1": rig.pitched(-40 + flutter)}
        for side, _ in SIDES:
            pose[f"{side}FrontUpper"] = rig.pitched(-25 + flutter)
            pose[f"{side}FrontLower"] = rig.pitched(15)
            pose[f"{side}BackUpper"] = rig.pitched(-15 - flutter)
            pose[f"{side}BackLower"] = rig.pitched(-15)
            pose[f"{side}BackAnkle"] = rig.pitched(20)
        return pose

    return [
        rig.clip(bones, "idle", 3.0, idle),
        rig.clip(bones, "walk", 0.7, lambda p: _gait(p, walk_steps, 0.75, 24, 38, 0.5, 2, 8), speed=1.5,
                 offsets=bobbing(0.02)),
        rig.clip(bones, "trot", 0.5, lambda p: _gait(p, trot_steps, 0.5, 32, 50, 1, 3, 12), speed=4.0,
                 offsets=bobbing(0.045)),
        rig.clip(bones, "gallop", 0.42, lambda p: _gait(p, gallop_steps, 0.36, 38, 60, 2, 10, 10), speed=7.5,
                 offsets=bobbing(0.08, cycles=1)),
        rig.clip(bones, "jump", 0.5, jump, loop=False),
        rig.clip(bones, "fall", 1.0, fall),
    ]
