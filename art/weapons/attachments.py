"""Parts that fit on the rifle, each centred on the place where it mounts: a muzzle part on the muzzle, a sight on
the sight rail, a magazine on the magazine well, an underbarrel part on the foregrip."""

from toolkit.gltf import Material, Node, model
from toolkit.palette import BLACK, CHARCOAL, GLASS, RED, SLATE, STEEL
from weapons.firearms import part, tube

BEAM = Material("Beam", emission=RED)
LENS = Material("Lens", 0.15, opacity=0.6)


@model
def silencer():
    yield tube(0.02, 0, (0, 0.17), CHARCOAL, 12)
    yield tube(0.021, 0, (0.03, 0.036), SLATE, 12).row(4, z=0.035)
    yield tube(0.008, 0, (0.168, 0.172), BLACK)


@model
def rifle_scope():
    yield tube(0.018, 0.04, (-0.08, 0.12), CHARCOAL, 12)
    yield tube(0.024, 0.04, (-0.1, -0.06), CHARCOAL, 12)
    yield tube(0.026, 0.04, (0.1, 0.15), CHARCOAL, 12)
    yield part(0.02, (0, 0.024), (-0.04, -0.02), SLATE).row(2, z=0.1)
    yield Node("Lens", tube(0.022, 0.04, (0.148, 0.151), GLASS, 12), material=LENS)


@model
def red_dot_sight():
    yield part(0.03, (0, 0.012), (-0.03, 0.03), SLATE)
    yield part(0.006, (0.012, 0.05), (0.02, 0.03), CHARCOAL).at(x=0.013) + part(0.006, (0.012, 0.05), (0.02, 0.03), CHARCOAL).at(x=-0.013)
    yield part(0.032, (0.044, 0.052), (0.02, 0.03), CHARCOAL)
    yield Node("Dot", part(0.004, (0.028, 0.032), (0.024, 0.026), RED), material=BEAM)


@model
def laser_sight():
    yield part(0.03, (-0.03, 0), (-0.04, 0.05), CHARCOAL)
    yield tube(0.008, -0.015, (0.05, 0.06), STEEL)
    yield Node("Emitter", tube(0.005, -0.015, (0.06, 0.062), RED), material=BEAM)


@model
def extended_magazine():
    yield part(0.028, (-0.22, 0.0), (-0.04, 0.04), SLATE).turned(x=-12)
    yield part(0.03, (-0.23, -0.21), (-0.07, 0.04), BLACK).turned(x=-12)


@model
def foregrip():
    yield tube(0.016, 0, (0, 0.001), CHARCOAL)
    yield part(0.03, (-0.11, 0), (-0.018, 0.018), CHARCOAL)
    yield part(0.034, (-0.115, -0.105), (-0.02, 0.02), BLACK)


@model
def underbarrel_launcher():
    yield part(0.02, (-0.012, 0), (-0.07, 0.09), SLATE)
    yield tube(0.026, -0.036, (-0.1, 0.14), CHARCOAL, 12)
    yield tube(0.028, -0.036, (0.1, 0.12), BLACK, 12)
    yield tube(0.018, -0.036, (0.139, 0.141), BLACK, 12)
    yield part(0.016, (-0.09, -0.06), (-0.09, -0.07), CHARCOAL)
    yield Node("Muzzle", at=(0, -0.036, 0.14))


@model
def laser_dot():
    yield Node("Dot", tube(0.5, 0, (0, 0.05), RED, 12).turned(x=90), material=BEAM)
