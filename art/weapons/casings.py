"""What a gun throws out: spent cases, shotgun shells and empty magazines. Origins at their centres."""

from toolkit.gltf import model
from toolkit.palette import BLACK, CHARCOAL, ORANGE, RED, SLATE, TEAL, YELLOW
from weapons.firearms import part, turned_part


@model
def rifle_casing():
    return turned_part([(0.006, -0.024), (0.0055, -0.02), (0.0055, 0.012), (0.0035, 0.018), (0.0035, 0.024)], 0, YELLOW)


@model
def shotgun_shell():
    yield turned_part([(0.0105, -0.032), (0.0105, -0.022)], 0, YELLOW)
    yield turned_part([(0.0095, -0.022), (0.0095, 0.032)], 0, RED)


@model
def pistol_magazine():
    yield part(0.022, (-0.04, 0.04), (-0.016, 0.016), CHARCOAL)
    yield part(0.024, (-0.046, -0.04), (-0.018, 0.018), ORANGE)


@model
def rifle_magazine():
    yield part(0.026, (-0.07, 0.07), (-0.022, 0.022), SLATE).turned(x=-14)
    yield part(0.028, (-0.078, -0.07), (-0.024, 0.024), BLACK).turned(x=-14)


@model
def charge_cell():
    yield part(0.026, (-0.04, 0.04), (-0.035, 0.035), BLACK)
    yield part(0.028, (-0.01, 0.01), (-0.03, 0.03), TEAL)
