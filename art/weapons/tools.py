"""The special tools: each is held like a rifle, its grip at the origin and its foregrip where the rifle's is, so
that the rifle's hands and first-person arms fit it; it points along +z."""

from toolkit.gltf import Material, Node, model
from toolkit.palette import BLACK, CHARCOAL, GREEN, ORANGE, PURPLE, RED, SKY, SLATE, STEEL, TEAL, WHITE, YELLOW
from toolkit.shapes import box, cylinder, sphere, torus
from weapons.firearms import bore, fittings, part, stock, trigger_group, tube

FOREGRIP = (0.035, 0.27)


def body(color, length=0.36):
    yield trigger_group(CHARCOAL)
    yield stock(0.22, color)
    yield part(0.056, (0.03, 0.11), (-0.06, length), color)
    yield part(0.03, (0.0, 0.035), (0.22, 0.32), CHARCOAL)


@model
def gravity_gun():
    """A squat projector with three prongs round a turning rotor."""
    yield from body(ORANGE)
    yield tube(0.045, 0.07, (0.36, 0.42), CHARCOAL, sides=12)
    glow = Material("Field", emission=SKY)
    rotor = [box(0.012, 0.012, 0.14, STEEL).at(0, 0.05, 0.07).turned(z=turn) for turn in (0, 120, 240)]
    yield Node("Rotor", rotor[0] + rotor[1] + rotor[2] + sphere(0.02, SKY).at(z=0.12), at=(0, 0.07, 0.42),
               material=glow)
    yield from fittings(muzzle=(0.07, 0.56), foregrip=FOREGRIP, sight=(0.12, 0.0), ejector=(0.1, 0.08))


@model
def attract_tool():
    """A dish on a short barrel that draws loose things to a point before it."""
    yield from body(PURPLE)
    yield tube(0.02, 0.07, (0.36, 0.46), STEEL)
    yield cylinder(0.09, 0.02, CHARCOAL, sides=16).turned(x=90).at(0, 0.07, 0.47)
    glow = Material("Pull", emission=PURPLE)
    yield Node("Coil", torus(0.07, 0.008, WHITE, sides=16).turned(x=90).at(0, 0.07, 0.49), material=glow)
    yield from fittings(muzzle=(0.07, 0.5), foregrip=FOREGRIP, sight=(0.12, 0.0), ejector=(0.1, 0.08))


@model
def flamethrower():
    """A long nozzle fed from a red tank under the body, with a pilot light at its end."""
    yield from body(SLATE)
    yield tube(0.045, -0.04, (0.02, 0.3), RED, sides=12)
    yield tube(0.016, 0.075, (0.36, 0.62), STEEL)
    yield tube(0.026, 0.075, (0.58, 0.64), CHARCOAL)
    yield bore(0.012, 0.075, 0.64)
    pilot = Material("Pilot", emission=ORANGE)
    yield Node("Pilot", sphere(0.008, ORANGE).at(0, 0.05, 0.64), material=pilot)
    yield from fittings(muzzle=(0.075, 0.66), foregrip=FOREGRIP, sight=(0.12, 0.0), ejector=(0.1, 0.08))


@model
def flashlight_gun():
    """A lamp: a wide head with a white lens on a short body."""
    yield from body(CHARCOAL, length=0.3)
    yield tube(0.03, 0.07, (0.3, 0.4), SLATE, sides=12)
    yield tube(0.045, 0.07, (0.4, 0.46), BLACK, sides=16)
    lens = Material("Lens", emission=WHITE)
    yield Node("Lens", tube(0.04, 0.07, (0.46, 0.465), WHITE, sides=16), material=lens)
    yield Node("Light", at=(0, 0.07, 0.47))
    yield from fittings(muzzle=(0.07, 0.47), foregrip=FOREGRIP, sight=(0.12, 0.0), ejector=(0.1, 0.08))


@model
def healer_gun():
    """A white body with a green cross and an emitter ring."""
    yield from body(WHITE)
    yield box(0.04, 0.006, 0.012, GREEN).at(0, 0.112, 0.1) + box(0.012, 0.006, 0.04, GREEN).at(0, 0.112, 0.1)
    yield tube(0.018, 0.07, (0.36, 0.48), STEEL)
    glow = Material("Beam", emission=GREEN)
    yield Node("Emitter", torus(0.03, 0.008, GREEN, sides=12).turned(x=90).at(0, 0.07, 0.48), material=glow)
    yield from fittings(muzzle=(0.07, 0.5), foregrip=FOREGRIP, sight=(0.12, 0.0), ejector=(0.1, 0.08))


@model
def plasma_cutter():
    """A yellow cutter whose rotor carries the blade of light across its mouth."""
    yield from body(YELLOW)
    yield tube(0.04, 0.07, (0.36, 0.44), CHARCOAL, sides=12)
    blade = Material("Plasma", emission=TEAL)
    yield Node("Rotor", box(0.12, 0.008, 0.008, TEAL) + box(0.008, 0.008, 0.02, STEEL).at(x=0.06)
               + box(0.008, 0.008, 0.02, STEEL).at(x=-0.06), at=(0, 0.07, 0.45), material=blade)
    yield from fittings(muzzle=(0.07, 0.46), foregrip=FOREGRIP, sight=(0.12, 0.0), ejector=(0.1, 0.08))


@model
def smartphone():
    """A phone held up in one hand like a pistol, its lens and flash toward the aim; its screen is a canvas that the
    weapon's template lays over the face toward the holder."""
    yield box(0.074, 0.15, 0.009, CHARCOAL).at(0, 0.1, 0.05)
    yield tube(0.007, 0.158, (0.0545, 0.0575), STEEL, sides=12).at(x=-0.02)
    yield box(0.008, 0.004, 0.001, WHITE).at(-0.006, 0.158, 0.0548)
    yield from fittings(muzzle=(0.1, 0.06), foregrip=(-0.025, 0.012), sight=(0.1, 0.04), ejector=(0.1, 0.05))
