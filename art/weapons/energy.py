"""The laser rifle: a beam gun whose magazine is a charge cell. It points along +z with its grip at the origin."""

from toolkit.gltf import Material, Node, model
from toolkit.palette import BLACK, CHARCOAL, SLATE, STEEL, TEAL, WHITE
from weapons.firearms import bore, fittings, part, stock, trigger_group, tube

CHARGE = Material("Charge", emission=TEAL)


@model
def laser_rifle():
    yield trigger_group(CHARCOAL)
    yield stock(0.24, WHITE)
    yield part(0.05, (0.03, 0.11), (-0.06, 0.2), WHITE)
    yield part(0.054, (0.05, 0.096), (0.2, 0.36), SLATE)
    yield part(0.058, (0.062, 0.084), (0.23, 0.33), CHARCOAL).row(3, z=0.035)
    yield tube(0.016, 0.075, (0.36, 0.5), STEEL)
    yield tube(0.024, 0.075, (0.47, 0.52), CHARCOAL)
    yield bore(0.01, 0.075, 0.52)
    yield part(0.024, (0.11, 0.125), (-0.02, 0.2), CHARCOAL)
    yield Node("Lens", tube(0.011, 0.075, (0.515, 0.522), WHITE), material=CHARGE)
    yield Node("Coils", tube(0.02, 0.075, (0.39, 0.4), TEAL).row(3, z=0.03), material=CHARGE)
    yield Node("Magazine", part(0.03, (-0.05, 0.03), (0.09, 0.16), BLACK) + part(0.032, (-0.02, 0.0), (0.095, 0.155), TEAL))
    yield from fittings(muzzle=(0.075, 0.53), foregrip=(0.03, 0.28), sight=(0.13, 0.02), ejector=(0.1, 0.08))
