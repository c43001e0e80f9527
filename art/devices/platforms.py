"""Lifts and platforms: an elevator's cabin, its tower and landings, the floors panel, decks that travel, fall, turn
and let people through from below, a pressure plate, a rail with its slider, a gear with its slot, a floral clock with
its three hands, and the pads that launch and teleport."""

import math

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.mesh import join
from toolkit.shapes import block, box, cylinder, rod, tile, torus

CABIN = 2.6
CABIN_HEIGHT = 2.7
FLOOR_HEIGHT = 4
GLOWING = Material("Glowing", emission=P.LAMPLIGHT)
GLASS = Material("Glass", 0.15, opacity=0.35)


def deck(width, length, rim, floor, thickness=0.25):
    """A floor whose top is at the origin, rimmed in one colour and floored in another."""
    yield block(width, thickness, length, rim, 0.02).at(y=-thickness)
    yield tile(width - 0.3, length - 0.3, floor).at(y=0.01)


@model
def elevator_cabin():
    """A cabin standing on its origin, open to +z where its door closes; its floor is 0.15 thick."""
    half = CABIN / 2
    yield block(CABIN, 0.15, CABIN, P.SLATE, 0.02)
    yield tile(CABIN - 0.2, CABIN - 0.2, P.STONE).at(y=0.16)
    yield block(CABIN, 0.12, CABIN, P.SLATE, 0.02).at(y=CABIN_HEIGHT)
    yield box(CABIN, CABIN_HEIGHT, 0.08, P.STEEL).at(y=CABIN_HEIGHT / 2, z=-half + 0.04)
    for side in (-1, 1):
        yield box(0.08, CABIN_HEIGHT, CABIN, P.STEEL).at(x=side * (half - 0.04), y=CABIN_HEIGHT / 2)
        yield box(0.5, CABIN_HEIGHT, 0.1, P.SLATE).at(x=side * (half - 0.25), y=CABIN_HEIGHT / 2, z=half - 0.05)
    yield rod((-half + 0.1, 1, -half + 0.12), (half - 0.1, 1, -half + 0.12), 0.025, P.CHARCOAL)
    yield Node("Light", block(1.2, 0.03, 0.5, P.LAMPLIGHT).at(y=CABIN_HEIGHT - 0.03), material=GLOWING)


@model
def elevator_tower():
    """Four posts round the shaft, for three floors, with a beam at each landing; the shaft opens to +z."""
    half = CABIN / 2 + 0.25
    top = FLOOR_HEIGHT * 2 + CABIN_HEIGHT + 0.6
    for x in (-half, half):
        for z in (-half, half):
            yield block(0.25, top, 0.25, P.NAVY).at(x=x, z=z)
    for level in range(1, 4):
        y = min(level * FLOOR_HEIGHT, top) - 0.2
        for z in (-half, half):
            yield block(2 * half, 0.2, 0.2, P.YELLOW).at(y=y, z=z)
        for x in (-half, half):
            yield block(0.2, 0.2, 2 * half, P.YELLOW).at(x=x, y=y)
    yield block(2 * half + 0.3, 0.2, 2 * half + 0.3, P.NAVY).at(y=top)
    yield box(2 * half, top - 0.2, 0.05, P.shade(P.STEEL, 0.8)).at(y=top / 2, z=-half)


@model
def landing():
    """A deck 3 wide and 2.4 deep in front of the shaft, its top on the origin and its back edge on z = 0, with a rail
    on either side and along its front."""
    yield from (part.at(z=1.2) for part in deck(3, 2.4, P.YELLOW, P.STONE))
    for side in (-1, 1):
        for z in (0.2, 2.3):
            yield rod((side * 1.4, 0, z), (side * 1.4, 1, z), 0.03, P.STEEL)
        yield rod((side * 1.4, 1, 0.2), (side * 1.4, 1, 2.3), 0.03, P.STEEL)
    yield rod((-1.4, 1, 2.3), (1.4, 1, 2.3), 0.03, P.STEEL)
    yield rod((0, 0, 2.3), (0, 1, 2.3), 0.03, P.STEEL)


@model
def floors_panel():
    """A screen on a bracket, its back on the origin and facing +z."""
    yield box(0.5, 0.7, 0.08, P.CHARCOAL, 0.01).at(z=0.04)
    yield Node("Screen", panel_glass(0.4, 0.55), material=Material("Screen", emission=P.shade(P.SKY, 0.6)))
    for y in (0.18, 0, -0.18):
        yield cylinder(0.04, 0.02, P.YELLOW, 10).turned(x=90).at(y=y, z=0.1)


def panel_glass(width, height):
    return box(width, height, 0.01, P.SKY).at(z=0.085)


@model
def platform_deck():
    """A deck 3 square, its top on its origin, that travels between waypoints."""
    yield from deck(3, 3, P.TEAL, P.STONE)
    yield block(2.2, 0.15, 2.2, P.NAVY, 0.04).at(y=-0.4)


@model
def falling_deck():
    """A deck 2.4 square, its top on its origin, cracked across: it gives way under the feet."""
    yield from deck(2.4, 2.4, P.ORANGE, P.SAND)
    for x, z, turn in ((-0.4, 0.2, 30), (0.5, -0.3, -50), (0.1, 0.6, 80)):
        yield box(0.8, 0.012, 0.04, P.DARK_WOOD).turned(y=turn).at(x=x, y=0.02, z=z)


@model
def turning_bridge():
    """A span 6 long along x and 1.6 wide, its top on its origin at its middle, with a hub below."""
    yield from deck(6, 1.6, P.PURPLE, P.STONE)
    yield cylinder(0.4, 0.3, P.CHARCOAL, 16).at(y=-0.55)
    for x in (-2.4, 0, 2.4):
        yield block(0.08, 0.01, 1.3, P.YELLOW).at(x=x, y=0.01)


@model
def one_way_deck():
    """A deck 3 by 2, its top on its origin, painted with arrows pointing up through it."""
    yield from deck(3, 2, P.GREEN, P.MINT, thickness=0.15)
    for x in (-0.8, 0, 0.8):
        yield box(0.1, 0.012, 0.5, P.WHITE).at(x=x, y=0.02, z=-0.1)
        for side in (-1, 1):
            yield box(0.08, 0.012, 0.3, P.WHITE).turned(y=side * 40).at(x=x + side * 0.09, y=0.02, z=0.2)


@model
def pressure_plate_base():
    """A frame sunk round a plate of 1.2 square, standing on its origin, 0.12 high."""
    for x in (-0.7, 0.7):
        yield block(0.2, 0.12, 1.6, P.CHARCOAL).at(x=x)
    for z in (-0.7, 0.7):
        yield block(1.2, 0.12, 0.2, P.CHARCOAL).at(z=z)
    yield tile(1.2, 1.2, P.BLACK).at(y=0.005)


@model
def pressure_plate():
    """The plate that sinks, 1.2 square and 0.1 thick, centred on its origin."""
    yield box(1.18, 0.1, 1.18, P.RED, 0.02)
    yield box(0.6, 0.012, 0.6, P.YELLOW).at(y=0.055)


@model
def rail_track():
    """Two rails 4 long along z from the origin, 0.3 apart and 0.9 up, on posts, with a red stop mark at z = 0 and a
    green end mark at z = 4."""
    for x in (-0.15, 0.15):
        yield rod((x, 0.9, 0), (x, 0.9, 4), 0.03, P.STEEL, 8)
    for z in (0, 2, 4):
        yield block(0.5, 0.85, 0.1, P.SLATE).at(z=z)
    yield block(0.6, 0.05, 0.12, P.RED).at(y=0.85, z=-0.1)
    yield block(0.6, 0.05, 0.12, P.GREEN).at(y=0.85, z=4.1)


@model
def rail_slider():
    """A block that rides the rails, 0.5 square and 0.35 high, centred on its origin, with a handle on top."""
    yield box(0.5, 0.35, 0.5, P.YELLOW, 0.03)
    yield rod((-0.15, 0.18, 0), (-0.15, 0.32, 0), 0.02, P.BLACK) + rod((0.15, 0.18, 0), (0.15, 0.32, 0), 0.02, P.BLACK)
    yield rod((-0.15, 0.32, 0), (0.15, 0.32, 0), 0.02, P.BLACK)


@model
def gear():
    """A toothed wheel of 0.45 radius and 0.12 thick, centred on its origin, its axle along z."""
    wheel = cylinder(0.38, 0.12, P.ORANGE, 24, bevel=0.01).turned(x=90).at(z=0.06)
    teeth = []
    for tooth in range(12):
        angle = tooth * math.tau / 12
        teeth.append(box(0.12, 0.1, 0.12, P.ORANGE).turned(z=math.degrees(angle)).at(
            x=math.cos(angle) * 0.42, y=math.sin(angle) * 0.42))
    yield join([wheel, *teeth])
    yield cylinder(0.08, 0.16, P.CHARCOAL, 12).turned(x=90).at(z=0.08)
    yield box(0.06, 0.3, 0.02, P.WHITE).at(y=0.2, z=0.13)


@model
def gear_slot():
    """A post with an axle 1.2 up facing +z, where a gear seats, and a wheel beside it that the gear drives."""
    yield block(0.3, 1.2, 0.3, P.SLATE)
    yield cylinder(0.05, 0.25, P.STEEL, 10).turned(x=-90).at(y=1.2, z=0.15)
    yield torus(0.48, 0.03, P.YELLOW, 24).turned(x=90).at(y=1.2, z=0.16)


@model
def driven_wheel():
    """A spoked wheel of 0.6 radius, centred on its origin, its axle along z."""
    yield torus(0.55, 0.05, P.TEAL, 24).turned(x=90)
    for spoke in range(6):
        angle = spoke * math.tau / 6
        yield rod((0, 0, 0), (math.cos(angle) * 0.55, math.sin(angle) * 0.55, 0), 0.025, P.STEEL)


@model
def floral_clock():
    """A clock face 4 across set into the ground, facing up, with its hours marked; its hands turn about y."""
    yield cylinder(2.1, 0.12, P.STONE, 32)
    yield cylinder(1.9, 0.14, P.GRASS, 32)
    for hour in range(12):
        angle = hour * math.tau / 12
        yield block(0.1 if hour % 3 else 0.18, 0.05, 0.35, P.WHITE).turned(y=-math.degrees(angle)).at(
            x=math.sin(angle) * 1.6, y=0.14, z=math.cos(angle) * 1.6)
    yield cylinder(0.12, 0.3, P.CHARCOAL, 12)
    yield Node("hours", block(0.16, 0.05, 1, P.NAVY).at(y=0.2, z=0.45))
    yield Node("minutes", block(0.1, 0.05, 1.5, P.BLACK).at(y=0.25, z=0.7))
    yield Node("seconds", block(0.04, 0.05, 1.7, P.RED).at(y=0.3, z=0.8))


@model
def jump_pad():
    """A sprung pad 1.6 across, standing on its origin, 0.25 high, with an arrow pointing up."""
    yield cylinder(0.8, 0.12, P.CHARCOAL, 20)
    yield cylinder(0.7, 0.25, P.LIME, 20)
    yield torus(0.6, 0.03, P.YELLOW, 20).at(y=0.26)
    yield box(0.16, 0.015, 0.5, P.BLACK).at(y=0.26, z=-0.1)
    for side in (-1, 1):
        yield box(0.12, 0.015, 0.34, P.BLACK).turned(y=side * 40).at(x=side * 0.11, y=0.26, z=0.18)


def teleporter(color):
    yield cylinder(0.95, 0.1, P.CHARCOAL, 24)
    yield cylinder(0.85, 0.14, P.shade(color, 0.8), 24)
    yield Node("Ring", torus(0.7, 0.04, color, 24).at(y=0.16), material=Material("Glow", emission=color))


@model
def teleporter_blue():
    """A pad 1.9 across, standing on its origin, ringed with blue light."""
    yield from teleporter(P.SKY)


@model
def teleporter_pink():
    """A pad 1.9 across, standing on its origin, ringed with pink light."""
    yield from teleporter(P.PINK)
