"""Guns and their projectiles. A gun points along +z with the middle of its grip at the origin."""

from toolkit.gltf import Node, model
from toolkit.mesh import join
from toolkit.palette import BLACK, CHARCOAL, DARK_WOOD, GLASS, OLIVE, ORANGE, RED, SAND, SLATE, STEEL, YELLOW
from toolkit.shapes import box, lathe, pipe, profile, rod, sphere

EDGE = 0.004


def part(width, y, z, color):
    """A bevelled box between two heights and two distances along the gun."""
    size = (width, y[1] - y[0], z[1] - z[0])
    return box(*size, color, min(EDGE, min(size) / 4)).at(0, sum(y) / 2, sum(z) / 2)


def tube(radius, y, z, color, sides=10):
    return rod((0, y, z[0]), (0, y, z[1]), radius, color, sides)


def turned_part(outline, y, color):
    """A solid of revolution about the bore, from (radius, z) pairs."""
    return lathe(outline, color, 10).turned(x=90).at(y=y)


def handle(color):
    return profile([(-0.042, -0.058), (0.008, -0.058), (0.03, 0.04), (-0.022, 0.04)], 0.03, color, 0.006)


def trigger_group(color):
    guard = pipe([(0, -0.004, 0.015), (0, -0.004, 0.062), (0, 0.012, 0.074), (0, 0.04, 0.074)], 0.004, CHARCOAL, 4)
    return handle(color) + guard + rod((0, 0.038, 0.04), (0, 0.01, 0.047), 0.004, STEEL, 4)


def stock(length, color):
    butt = -length
    outline = [(-0.05, 0.09), (butt, 0.085), (butt, -0.04), (butt + 0.04, -0.035), (-0.12, 0.035), (-0.05, 0.04)]
    return profile(outline, 0.038, color, 0.007) + part(0.042, (-0.045, 0.09), (-length - 0.016, -length), BLACK)


def bore(radius, y, z):
    """The dark opening at the end of a barrel."""
    return tube(radius, y, (z - 0.004, z + 0.001), BLACK)


def fittings(muzzle, foregrip, sight, ejector):
    """The nodes that every gun has, from (y, z) pairs."""
    places = {"Grip": (0, 0), "Foregrip": foregrip, "Muzzle": muzzle, "Sight": sight, "Ejector": ejector}
    return [Node(name, at=(0, *place)) for name, place in places.items()]


@model
def pistol():
    slide = part(0.03, (0.052, 0.084), (-0.04, 0.16), STEEL)
    serrations = part(0.032, (0.058, 0.078), (-0.018, -0.014), SLATE).row(4, z=0.009)
    sights = part(0.018, (0.083, 0.092), (-0.034, -0.026), BLACK) + part(0.005, (0.083, 0.092), (0.142, 0.152), ORANGE)
    yield trigger_group(CHARCOAL)
    yield part(0.028, (0.032, 0.054), (-0.036, 0.15), CHARCOAL)
    yield tube(0.009, 0.068, (0.15, 0.168), SLATE), bore(0.006, 0.068, 0.168)
    yield Node("Slide", join(slide, serrations, sights))
    yield Node("Magazine", part(0.032, (-0.067, -0.056), (-0.044, 0.012), ORANGE))
    yield from fittings(muzzle=(0.068, 0.17), foregrip=(-0.025, 0.012), sight=(0.094, -0.03), ejector=(0.078, 0.05))


@model
def rifle():
    magazine = [(0.09, 0.04), (0.155, 0.04), (0.162, -0.04), (0.19, -0.105), (0.132, -0.128), (0.1, -0.05)]
    yield trigger_group(CHARCOAL)
    yield stock(0.27, SAND)
    yield part(0.044, (0.032, 0.102), (-0.06, 0.19), CHARCOAL)
    yield part(0.05, (0.042, 0.1), (0.19, 0.41), SAND)
    yield part(0.052, (0.072, 0.084), (0.287, 0.313), BLACK).row(5, z=0.04)
    yield part(0.022, (0.1, 0.11), (-0.04, 0.4), SLATE)
    yield part(0.046, (0.07, 0.088), (0.05, 0.12), STEEL)
    yield part(0.028, (0.11, 0.132), (0, 0.018), CHARCOAL)
    yield part(0.006, (0.11, 0.134), (0.375, 0.39), ORANGE)
    yield tube(0.01, 0.074, (0.41, 0.53), SLATE)
    yield tube(0.015, 0.074, (0.51, 0.56), CHARCOAL)
    yield bore(0.008, 0.074, 0.56)
    yield Node("Magazine", profile(magazine, 0.028, SLATE, EDGE))
    yield from fittings(muzzle=(0.074, 0.56), foregrip=(0.035, 0.27), sight=(0.136, 0), ejector=(0.08, 0.085))


@model
def shotgun():
    pump = tube(0.024, 0.046, (0.22, 0.38), DARK_WOOD) + tube(0.026, 0.046, (0.296, 0.304), CHARCOAL).row(5, z=0.028)
    yield trigger_group(DARK_WOOD)
    yield stock(0.29, DARK_WOOD)
    yield part(0.042, (0.03, 0.1), (-0.06, 0.17), SLATE)
    yield tube(0.015, 0.082, (0.17, 0.6), CHARCOAL)
    yield tube(0.013, 0.048, (0.17, 0.54), SLATE)
    yield bore(0.011, 0.082, 0.6)
    yield part(0.032, (0.034, 0.098), (0.5, 0.515), STEEL)
    yield sphere(0.005, ORANGE, 6, 4).at(0, 0.1, 0.585)
    yield rod((-0.026, 0.042, 0.05), (-0.026, 0.09, 0.05), 0.008, RED).row(4, z=0.02)
    yield Node("Slide", pump)
    yield from fittings(muzzle=(0.082, 0.6), foregrip=(0.025, 0.28), sight=(0.11, 0), ejector=(0.08, 0.09))


@model
def sniper_rifle():
    scope = [(0.022, -0.05), (0.022, 0), (0.015, 0.02), (0.015, 0.14), (0.028, 0.18), (0.028, 0.24)]
    yield trigger_group(OLIVE)
    yield stock(0.3, OLIVE)
    yield part(0.04, (0.085, 0.108), (-0.25, -0.12), CHARCOAL)
    yield profile([(-0.06, 0.03), (0.3, 0.03), (0.44, 0.05), (0.44, 0.08), (-0.06, 0.08)], 0.046, OLIVE, 0.007)
    yield tube(0.019, 0.084, (-0.06, 0.2), CHARCOAL)
    yield tube(0.011, 0.084, (0.2, 0.78), SLATE)
    yield part(0.04, (0.07, 0.098), (0.76, 0.83), CHARCOAL)
    yield bore(0.008, 0.084, 0.83)
    yield turned_part(scope, 0.142, CHARCOAL)
    yield tube(0.018, 0.142, (-0.051, 0), GLASS)
    yield tube(0.024, 0.142, (0.2, 0.241), GLASS)
    yield part(0.02, (0.1, 0.13), (0.07, 0.086), SLATE).row(2, z=0.09)
    yield part(0.018, (0.155, 0.172), (0.07, 0.09), ORANGE)
    yield rod((0.018, 0.05, 0.38), (0.018, 0.045, 0.6), 0.005, STEEL).both_sides()
    yield Node("Slide", rod((0, 0.088, 0), (0.05, 0.07, 0), 0.004, STEEL) + sphere(0.01, BLACK, 6, 4).at(0.05, 0.07, 0))
    yield Node("Magazine", part(0.03, (-0.02, 0.04), (0.095, 0.18), CHARCOAL))
    yield from fittings(muzzle=(0.084, 0.83), foregrip=(0.025, 0.28), sight=(0.142, -0.06), ejector=(0.09, 0.06))


@model
def grenade_launcher():
    chambers = rod((0.042, 0, 0), (0.042, 0.13, 0), 0.027, SLATE, 8).around(6).turned(x=90).at(0, 0.04, 0.095)
    yield trigger_group(CHARCOAL)
    yield stock(0.25, OLIVE)
    yield part(0.046, (0.03, 0.115), (-0.06, 0.095), CHARCOAL)
    yield part(0.03, (0.11, 0.124), (0, 0.3), CHARCOAL)
    yield part(0.024, (0.124, 0.165), (0.05, 0.058), ORANGE)
    yield tube(0.032, 0.082, (0.225, 0.44), OLIVE)
    yield tube(0.036, 0.082, (0.42, 0.46), CHARCOAL)
    yield bore(0.027, 0.082, 0.46)
    yield rod((0, -0.05, 0.3), (0, 0.06, 0.3), 0.017, CHARCOAL, 8)
    yield Node("Magazine", chambers)
    yield from fittings(muzzle=(0.082, 0.46), foregrip=(0, 0.3), sight=(0.165, 0), ejector=(0.06, 0.1))


@model
def rocket_launcher():
    barrel = [(0.072, -0.52), (0.05, -0.41), (0.05, 0.4), (0.066, 0.44), (0.066, 0.52)]
    yield trigger_group(CHARCOAL)
    yield part(0.036, (0.035, 0.085), (-0.05, 0.28), CHARCOAL)
    yield turned_part(barrel, 0.125, OLIVE)
    yield tube(0.054, 0.125, (-0.3, -0.08), CHARCOAL)
    yield tube(0.052, 0.125, (0.33, 0.37), YELLOW)
    yield bore(0.056, 0.125, 0.52)
    yield bore(0.06, 0.125, -0.518)
    yield handle(CHARCOAL).at(z=0.24)
    # The sight sits on top of the tube, so that the eye looks through its glass over the tube and not past its side.
    yield part(0.04, (0.175, 0.225), (0.06, 0.17), SLATE) + tube(0.016, 0.2, (0.055, 0.175), GLASS)
    yield from fittings(muzzle=(0.125, 0.52), foregrip=(0, 0.24), sight=(0.2, 0.055), ejector=(0.125, -0.52))


@model
def rocket():
    fin = profile([(-0.2, 0.02), (-0.1, 0.02), (-0.17, 0.07), (-0.21, 0.07)], 0.005, CHARCOAL)
    yield turned_part([(0.022, -0.2), (0.028, 0), (0.045, 0.05), (0.045, 0.11)], 0, OLIVE)
    yield turned_part([(0.045, 0.11), (0.03, 0.17), (0, 0.23)], 0, RED)
    yield [fin.turned(z=angle) for angle in range(0, 360, 90)]


@model
def grenade():
    yield sphere(0.036, OLIVE, 8).scaled(1, 1.25, 1)
    yield part(0.022, (0.04, 0.062), (-0.011, 0.011), STEEL)
    yield pipe([(0, 0.06, 0), (0, 0.045, 0.03), (0, -0.02, 0.042)], 0.005, ORANGE, 4)


@model
def bullet():
    return turned_part([(0.006, -0.012), (0.006, 0.004), (0, 0.018)], 0, ORANGE)


@model
def shell_casing():
    return turned_part([(0.007, -0.016), (0.006, -0.013), (0.006, 0.01), (0.004, 0.016)], 0, YELLOW)
