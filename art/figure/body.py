"""The humanoid's mesh, dressed in an outfit."""

from dataclasses import dataclass, field, replace

import numpy as np

from toolkit.mesh import Mesh, join
from toolkit.palette import BLACK, CHARCOAL, HAIR_BROWN, LEATHER, SKIN_TAN, STEEL, WHITE, mix, rgb, shade
from toolkit.skinning import Skin, blended, encode_model, join_skins, rigid

from .loft import along_x, along_z, loft, marking, oblong, oval
from .physique import SHAPES
from .rotations import smoothstep, unit
from .skeleton import HUMANOID, REST, opposite

# How far a sleeve goes, in metres from the middle of the chest.
NO_SLEEVES, SHORT_SLEEVES, ROLLED_SLEEVES, LONG_SLEEVES = 0.0, 0.35, 0.55, 0.72


@dataclass(frozen=True)
class Outfit:
    top: tuple
    trousers: tuple
    shirt: tuple = None  # Shows down the front of an open top.
    yoke: tuple = None  # Across the shoulders.
    trim: tuple = None  # Hem and cuffs.
    sleeves: float = LONG_SLEEVES
    belt: tuple = LEATHER
    shoes: tuple = LEATHER
    soles: tuple = CHARCOAL
    boots: bool = False
    gloves: tuple = None  # They leave the fingers bare.
    skin: tuple = SKIN_TAN
    hair: tuple = HAIR_BROWN
    face: bool = True
    wears: tuple = ()  # Functions from wardrobe.py: hair, hats and gear.
    physique: dict = field(default_factory=dict)  # Amounts of the shapes in physique.py.
    blend_shapes: bool = False  # Those shapes can also be changed in play.

    def but(self, **changes):
        return replace(self, **changes)

    def skinned(self):
        centre = [_hips(self), on_torso(torso(self)), _neck(self), rigid(head(self), "Head")]
        limbs = [_arm(self), _hand(self), _leg(self), _foot(self)]
        extras = [skin for wear in (*self.wears, *([_face] if self.face else [])) for skin in wear(self)]
        skin = join_skins([*centre, *map(both_sides, limbs), *extras])
        return skin.displaced(sum(SHAPES[name](skin) * amount for name, amount in self.physique.items()))

    def encode(self):
        return encode_model(HUMANOID, {"Body": self.skinned()}, SHAPES if self.blend_shapes else None)

    def parts(self):
        """The body as separate skins, one for each part that clothes can cover, without the outfit's wears."""
        return {name: self.shaped(join_skins(skins)) for name, skins in {
            "Head": [_neck(self), rigid(head(self), "Head"), *(_face(self) if self.face else [])],
            "Torso": [on_torso(torso(self)), both_sides(_arm(self))],
            "Hands": [both_sides(_hand(self))],
            "Legs": [_hips(self), both_sides(_leg(self))],
            "Feet": [both_sides(_foot(self))],
        }.items()}

    def shaped(self, skin):
        """A skin of this outfit, given its physique."""
        return skin.displaced(sum(SHAPES[name](skin) * amount for name, amount in self.physique.items()))


def both_sides(skin):
    """A right-hand part together with its left twin."""
    weights = {opposite(bone): weight[::-1] for bone, weight in skin.weights.items()}
    return join_skins([skin, Skin(skin.mesh.scaled(-1, 1, 1), weights)])


def on_torso(mesh):
    """Makes a mesh bend with the torso."""
    return blended(mesh, "y", [(1.025, "Hips"), (1.18, "Spine"), (1.33, "Chest")])


def on_leg(mesh):
    """Makes a mesh, built about x = 0, bend with the right leg."""
    stops = [(0.07, "RightFoot"), (0.16, "RightLowerLeg"), (0.46, "RightLowerLeg"), (0.56, "RightUpperLeg"),
             (0.86, "RightUpperLeg"), (1.03, "Hips")]
    return blended(mesh.at(x=REST["RightUpperLeg"][0]), "y", stops)


def on_arm(mesh):
    """Makes a loft, whose heights are distances from the middle of the chest, bend with the right arm."""
    stops = [(0.12, "RightShoulder"), (0.225, "RightUpperArm"), (0.435, "RightUpperArm"), (0.515, "RightLowerArm")]
    return blended(along_x(mesh).at(y=REST["RightUpperArm"][1]), "x", stops)


def torso(outfit):
    def open_fronted(color):
        return lambda angle: outfit.shirt if outfit.shirt and angle < 10 else color

    return loft([
        (1.025, 0.158, 0.112, -0.108, open_fronted(outfit.trim or outfit.top)),
        (1.06, 0.157, 0.113, -0.105, open_fronted(outfit.top)),
        (1.14, 0.152, 0.114, -0.098),
        (1.24, 0.168, 0.128, -0.11),
        (1.33, 0.184, 0.138, -0.124),
        (1.40, 0.19, 0.126, -0.125, open_fronted(outfit.yoke or outfit.top)),
        (1.47, 0.19, 0.085, -0.102),
        ((1.49, 1.51, 1.515), 0.125, 0.064, -0.085),
        ((1.495, 1.535, 1.54), 0.055, 0.046, -0.064),
    ], sides=12, boxiness=0.25)


def head(outfit):
    return loft([
        ((1.568, 1.578, 1.59), 0.03, 0.092, 0.02, outfit.skin),
        ((1.588, 1.6, 1.61), 0.06, 0.099, -0.04),
        (1.636, 0.073, 0.101, -0.07),
        (1.675, 0.079, 0.099, -0.09),
        (1.715, 0.079, 0.101, -0.097),
        (1.757, 0.072, 0.09, -0.09),
        (1.787, 0.044, 0.055, -0.06),
    ], sides=12, boxiness=0.15)


def _face(outfit):
    skull = head(outfit)
    x, y, _ = REST["RightEye"]
    white = marking(skull, oval(x, y, 0.0165, 0.009, 6), WHITE, raised=0.002)
    brow = marking(skull, [(0.014, 1.701), (0.055, 1.705), (0.052, 1.713), (0.014, 1.711)], shade(outfit.hair, 0.8))
    lips = mix(outfit.skin, rgb("#5e2420"), 0.6)
    mouth = marking(skull, [(-0.023, 1.625), (-0.01, 1.619), (0.01, 1.619), (0.023, 1.625)], lips, raised=0.002)
    bridge, tip, left, right = (0, 1.698, 0.099), (0, 1.654, 0.122), (-0.017, 1.645, 0.099), (0.017, 1.645, 0.099)
    nose = Mesh.from_faces([(bridge, left, tip), (bridge, tip, right), (left, right, tip)], shade(outfit.skin, 0.96))
    ear = loft([(1.652, 0.004, 0.01, -0.004, outfit.skin), (1.68, 0.008, 0.01, -0.02), (1.7, 0.006, 0.004, -0.018)], 4)
    yield rigid(join(nose, mouth, join(white, brow, ear.at(x=0.082)).both_sides()), "Head")
    yield both_sides(rigid(marking(skull, oval(x - 0.001, y, 0.008, 0.009, 6), BLACK, raised=0.004), "RightEye"))


def _neck(outfit):
    sections = [(1.48, 0.056, 0.052, -0.064, outfit.skin), (1.56, 0.049, 0.046, -0.058), (1.63, 0.054, 0.05, -0.062)]
    return blended(loft(sections, caps=False), "y", [(1.49, "Chest"), (1.55, "Neck"), (1.63, "Head")])


def _hips(outfit):
    seat = loft([
        (0.835, 0.04, 0.045, -0.06, outfit.trousers),
        (0.87, 0.13, 0.085, -0.104),
        (0.935, 0.169, 0.099, -0.122),
        (0.985, 0.158, 0.102, -0.106),
    ], sides=12, boxiness=0.25)
    seat.normals = unit(seat.normals * (1, 0.15, 1))  # Shaded like the thighs, which hides the seam.
    belt = loft([(0.982, 0.163, 0.107, -0.11, outfit.belt), (1.035, 0.153, 0.105, -0.101)], 12, 0.25, caps=False)
    mesh = join(seat, belt, marking(belt, oblong(-0.026, 0.026, 0.987, 1.022), STEEL))

    # The seat of the trousers goes part of the way with each thigh.
    x, y, _ = mesh.positions.T
    pull = 0.55 * (1 - smoothstep(y, 0.85, 0.98))
    right = smoothstep(x, -0.05, 0.05)
    return Skin(mesh, {"Hips": 1 - pull, "RightUpperLeg": pull * right, "LeftUpperLeg": pull * (1 - right)})


def _leg(outfit):
    if outfit.boots:
        lower = [(0.06, 0.042, 0.055, -0.055, outfit.shoes), (0.16, 0.043, 0.047, -0.051),
                 (0.27, 0.054, 0.054, -0.066, shade(outfit.shoes, 1.3)),
                 (0.31, 0.059, 0.059, -0.072, outfit.trousers), (0.315, 0.05, 0.05, -0.064)]
    else:
        lower = [((0.1, 0.08, 0.07), 0.049, 0.058, -0.058, outfit.trousers), (0.2, 0.048, 0.05, -0.056)]
    return on_leg(loft(lower + [
        (0.38, 0.061, 0.056, -0.078),
        (0.46, 0.057, 0.06, -0.06),
        (0.51, 0.059, 0.072, -0.056),
        (0.57, 0.063, 0.07, -0.063),
        (0.73, 0.079, 0.088, -0.083),
        (0.86, 0.083, 0.092, -0.1),
        (0.965, 0.062, 0.075, -0.085),
    ], caps=False))


def _foot(outfit):
    outline = [(-0.072, 0.032, 0.075), (-0.045, 0.045, 0.115), (0.04, 0.048, 0.112), (0.125, 0.054, 0.066),
               (0.18, 0.046, 0.054), (0.205, 0.026, 0.04)]
    upper = loft([(z, width, -0.016, -height, outfit.shoes) for z, width, height in outline], boxiness=0.45)
    sole = loft([(z * 1.02, width + 0.002, 0, -0.024, outfit.soles) for z, width, _ in outline], sides=4)
    mesh = along_z(upper + sole).at(x=REST["RightFoot"][0])
    return blended(mesh, "z", [(0.1, "RightFoot"), (0.15, "RightToes")])


def _arm(outfit):
    bare = [(0.11, 0.035), (0.18, 0.055), (0.23, 0.057), (0.29, 0.051), (0.35, 0.048), (0.435, 0.04), (0.475, 0.04),
            (0.53, 0.043), (0.62, 0.035), (0.74, 0.023)]

    def section(x, slack, color):
        radius = np.interp(x, *zip(*bare)) + slack
        return x, radius, radius * 1.05, -radius * 1.05, color

    end = outfit.sleeves
    cuff = end - 0.04
    sections = [section(x, 0.007, outfit.yoke if outfit.yoke and x < 0.2 else outfit.top)
                for x, _ in bare if x < cuff - 0.01]
    if sections:
        trim = outfit.trim or outfit.top
        sections += [section(cuff, 0.009, trim), section(end, 0.011, shade(trim, 0.7)),
                     section(end + 0.001, 0, outfit.skin)]
    sections += [section(x, 0, outfit.skin) for x, _ in bare if x > end + 0.01]
    return on_arm(loft(sections))


def _hand(outfit):
    cover = outfit.gloves or outfit.skin
    height = REST["RightHand"][1]
    palm = loft([(0.722, 0.028, 0.031, -0.031, cover), (0.775, 0.021, 0.043, -0.04), (0.838, 0.014, 0.045, -0.043)],
                boxiness=0.4)
    fingers = [_digit(outfit, 0.825, reach, 0.0098).at(z=z)
               for z, reach in ((0.032, 0.088), (0.011, 0.096), (-0.01, 0.09), (-0.031, 0.076))]
    stops = [(0.824, "RightHand"), (0.826, "RightFingers"), (0.85, "RightFingers"), (0.89, "RightFingerTips")]
    thumb = along_x(_digit(outfit, 0, 0.078, 0.0125)).turned(y=-38).at(*REST["RightThumb"])
    return join_skins([rigid(along_x(palm).at(y=height), "RightHand"),
                       blended(along_x(join(fingers)).at(y=height), "x", stops), rigid(thumb, "RightThumb")])


def _digit(outfit, start, reach, radius):
    taper = [(0, 1.1), (0.52, 1.05), (1, 0.75)]
    return loft([(start + reach * share, radius * size, radius * size, -radius * size, outfit.skin)
                 for share, size in taper], sides=4)
