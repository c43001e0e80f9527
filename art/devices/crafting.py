"""Crafting: the workbench, the scrap pile that gives up metal, the extraction station that draws from it, the scrap
and the lantern that the bench makes, their icons and the sound of the bench at work."""

from toolkit import palette as P
from toolkit.drawing import icon
from toolkit.gltf import Node, model
from toolkit.shapes import box, cylinder, sphere
from toolkit.synth import burst, mix, reverb, sound, thump

RUST = P.rgb("#a0583a")
GLOW = P.rgb("#ffd66b")


@model
def workbench():
    """A heavy table with a vice and a pegboard at its back, standing on its origin; the user stands at +z."""
    yield box(1.8, 0.08, 0.8, P.WOOD, bevel=0.02).at(y=0.9)
    for x in (-0.8, 0.8):
        for z in (-0.32, 0.32):
            yield box(0.08, 0.9, 0.08, P.DARK_WOOD, bevel=0.01).at(x=x, y=0.45, z=z)
    yield box(1.7, 0.04, 0.7, P.DARK_WOOD).at(y=0.25)
    yield box(1.8, 0.9, 0.05, P.SLATE, bevel=0.01).at(y=1.4, z=-0.38)
    for i in range(5):
        yield box(0.04, 0.22, 0.04, P.STEEL).at(x=-0.6 + 0.3 * i, y=1.45, z=-0.33)
    yield box(0.24, 0.14, 0.16, P.CHARCOAL, bevel=0.01).at(x=0.65, y=1.01, z=0.2)
    yield cylinder(0.015, 0.3, P.STEEL, sides=8).turned(z=90).at(x=0.65, y=1.05, z=0.32)
    # Where the chosen object stands while the menu is open.
    yield Node("Display", box(0.5, 0.02, 0.4, P.CHARCOAL).at(x=-0.3, y=0.95))


@model
def scrap_pile():
    """A heap of rusted plates and pipes, on its origin."""
    yield box(1.4, 0.3, 1.1, RUST, bevel=0.05).at(y=0.15)
    yield box(0.9, 0.25, 0.7, P.SLATE, bevel=0.04).turned(y=25).at(x=0.1, y=0.42)
    yield box(0.5, 0.2, 0.5, RUST, bevel=0.04).turned(y=-15, x=10).at(x=-0.2, y=0.62, z=0.1)
    for x, z, turn in ((-0.4, 0.3, 30), (0.45, -0.2, -40), (0.2, 0.35, 75)):
        yield cylinder(0.06, 0.9, P.STEEL, sides=10).turned(z=90, y=turn).at(x=x, y=0.38, z=z)


@model
def extraction_station():
    """A drill rig on a skid with a lamp that glows while it runs, standing on its origin and facing +z."""
    yield box(1.0, 0.12, 1.0, P.CHARCOAL, bevel=0.02).at(y=0.06)
    yield box(0.5, 0.7, 0.5, P.YELLOW, bevel=0.03).at(y=0.47)
    yield box(0.12, 1.4, 0.12, P.STEEL).at(x=-0.35, y=0.82, z=-0.35)
    yield box(0.12, 1.4, 0.12, P.STEEL).at(x=0.35, y=0.82, z=-0.35)
    yield box(0.82, 0.12, 0.14, P.STEEL).at(y=1.5, z=-0.35)
    yield cylinder(0.05, 0.8, P.SLATE, sides=10).at(y=0.4, z=0.32)
    yield box(0.3, 0.2, 0.04, P.BLACK).at(y=0.6, z=0.255)
    yield Node("Lamp", sphere(0.07, GLOW).at(y=0.9, z=0.1))


@model
def scrap_metal():
    """A bent plate of metal, centred on the ground at its origin."""
    yield box(0.22, 0.03, 0.16, RUST, bevel=0.01).turned(z=8).at(y=0.04)
    yield box(0.12, 0.03, 0.1, P.STEEL, bevel=0.01).turned(y=30).at(x=0.03, y=0.07)


@model
def camp_lantern():
    """A camp lantern, standing on its origin."""
    yield cylinder(0.09, 0.04, P.CHARCOAL, sides=12).at(y=0.02)
    yield Node("Light", cylinder(0.065, 0.18, GLOW, sides=12).at(y=0.13))
    for x, z in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
        yield box(0.012, 0.2, 0.012, P.CHARCOAL).at(x=x * 0.06, y=0.13, z=z * 0.06)
    yield cylinder(0.08, 0.04, P.CHARCOAL, sides=12).at(y=0.24)
    yield cylinder(0.01, 0.08, P.STEEL, sides=6).at(y=0.3)


@icon
def scrap(c):
    c.polygon(18, 40, 62, 26, 82, 48, 60, 74, 24, 66).cut.line(34, 48, 64, 44).line(40, 60, 58, 58)


@icon
def lantern(c):
    c.box(36, 30, 64, 78, 4).box(30, 22, 70, 30).box(30, 78, 70, 86).cut.box(42, 38, 58, 70, 2)
    c.line(42, 22, 50, 10, 58, 22)


@icon
def hammer(c):
    c.box(24, 18, 66, 38, 4).line(46, 38, 46, 86, width=10)


@sound
def bench_work():
    return reverb(mix(thump(320, 0.08), burst(0.06, 1200, 5200), thump(280, 0.07)), 0.3)


@model
def generator():
    """A squat generator with a fuel tank and an exhaust, standing on its origin; its output points along +x."""
    yield box(0.9, 0.1, 0.6, P.CHARCOAL, bevel=0.02).at(y=0.05)
    yield box(0.8, 0.5, 0.5, P.RED, bevel=0.04).at(y=0.35)
    yield cylinder(0.16, 0.5, P.STEEL, sides=12).turned(z=90).at(y=0.72)
    yield cylinder(0.04, 0.3, P.SLATE, sides=8).at(x=-0.3, y=0.75, z=-0.15)
    yield Node("Light", sphere(0.05, GLOW).at(x=0.3, y=0.45, z=0.26))


@model
def scrap_press():
    """A press on legs with a hopper on top, standing on its origin."""
    for x in (-0.3, 0.3):
        yield box(0.08, 0.8, 0.5, P.SLATE).at(x=x, y=0.4)
    yield box(0.7, 0.3, 0.55, P.TEAL, bevel=0.03).at(y=0.95)
    yield box(0.5, 0.25, 0.45, P.STEEL, bevel=0.02).at(y=1.25)
    yield box(0.5, 0.06, 0.45, P.CHARCOAL).at(y=0.5)


@model
def signal_lamp():
    """A lamp on a post that lights when its station is linked, standing on its origin."""
    yield cylinder(0.15, 0.06, P.CHARCOAL, sides=12).at(y=0.03)
    yield cylinder(0.035, 1.2, P.STEEL, sides=8).at(y=0.6)
    yield Node("Bulb", sphere(0.12, GLOW).at(y=1.3))
