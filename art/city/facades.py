"""Pieces that buildings are dressed with. Each hangs on a wall at z = 0 and is seen from +z."""

import functools

from toolkit import palette as P
from toolkit.lettering import lettering
from toolkit.mesh import join
from toolkit.shapes import block, box, extrude, panel, profile, sphere

LAYER = 0.04  # How far each flat layer stands off the one behind, so that they never flicker.


def pane(width, height):
    """Glass, shaded as if it mirrored the sky."""
    return panel(width, height, P.GLASS).faded(P.DARK_GLASS, P.mix(P.GLASS, P.SKY, 0.4))


@functools.cache
def window(width, height, frame, blind=0):
    """Centred on the origin. `blind` is the share of its height that a blind covers."""
    parts = [
        panel(width + 0.24, height + 0.24, frame).at(z=LAYER),
        pane(width, height).at(z=2 * LAYER),
        panel(0.07, height, frame).at(z=3 * LAYER),
        panel(width, 0.07, frame).at(0, height * 0.2, 3 * LAYER),
        box(width + 0.44, 0.12, 0.22, frame).at(0, -height / 2 - 0.12, 0.11),
    ]
    if blind:
        cloth = panel(width, height * blind, P.mix(P.LAMPLIGHT, P.STONE, 0.6))
        parts.append(cloth.at(0, height * (1 - blind) / 2, 2.5 * LAYER))
    return join(parts)


@functools.cache
def shutters(width, height, color):
    return panel(0.48, height + 0.1, color).at(width / 2 + 0.38, 0, 2 * LAYER).both_sides()


@functools.cache
def lintel(width, height, color):
    return box(width + 0.5, 0.2, 0.26, color).at(0, height / 2 + 0.22, 0.13)


@functools.cache
def flower_box(width, height, color):
    bloom = box(0.16, 0.16, 0.16, P.RED).turned(40, 30, 0).at(0, 0.3, 0.1)
    blooms = join(bloom.at(x=-0.4), bloom.painted(P.YELLOW), bloom.painted(P.PINK).at(x=0.4))
    trough = box(width, 0.24, 0.3, color) + box(width - 0.08, 0.2, 0.24, P.LEAF).at(y=0.18)
    return (trough + blooms).at(0, -height / 2 - 0.1, 0.34)


@functools.cache
def balcony(width, height, color):
    floor = box(width + 0.9, 0.14, 0.9, P.WHITE).at(z=0.45)
    bars = panel(0.04, 0.85, color).row(9, x=(width + 0.8) / 8).at(y=0.5)
    rail = box(width + 0.86, 0.06, 0.06, color).at(y=0.93)
    front = join(bars, bars.turned(y=180), rail).at(z=0.85)
    sides = box(0.06, 0.06, 0.85, color).at(width / 2 + 0.4, 0.93, 0.42).both_sides()
    return join(floor, front, sides).at(y=-height / 2 - 0.2)


@functools.cache
def door(color, frame=P.WHITE):
    """Stands on y = 0."""
    return join(
        block(1.7, 2.75, 0.16, frame),
        panel(1.3, 2.5, color).at(0, 1.25, 0.08 + LAYER),
        pane(0.9, 1.1).at(0, 1.7, 0.08 + 2 * LAYER),
        panel(0.9, 0.6, P.shade(color, 0.8)).at(0, 0.55, 0.08 + 2 * LAYER),
        box(0.05, 0.3, 0.1, P.YELLOW).at(-0.54, 1.1, 0.16),
    )


def awning(width, color):
    """A striped canopy whose top edge is at y = 0."""
    count = round(width / 0.5) | 1
    section = [(0, 0), (1.35, -0.55), (1.35, -0.8), (1.31, -0.8), (1.31, -0.59), (0, -0.06)]
    stripe = profile(section, width / count, color)
    stripes = (stripe.painted(P.WHITE) if index % 2 else stripe for index in range(count))
    return join(part.at(x=(index - (count - 1) / 2) * width / count) for index, part in enumerate(stripes))


def display_window(width, color):
    streak = extrude([(-0.6, -0.95), (-0.25, -0.95), (0.6, 0.95), (0.25, 0.95)], 0.01, P.GLASS)
    glint = streak.faded(P.mix(P.DARK_GLASS, P.GLASS, 0.3), P.SKY)
    return join(
        block(width + 0.3, 2.9, 0.2, P.shade(color, 0.8)),
        pane(width, 2).at(0, 1.7, 0.1 + LAYER),
        glint.at(-width / 4, 1.7, 0.1 + 1.5 * LAYER),
        box(0.08, 2, 0.1, P.WHITE).at(0, 1.7, 0.15),
        box(width + 0.4, 0.1, 0.4, P.WHITE).at(0, 0.65, 0.1),
    )


def fascia(name, width, color):
    """A shop's name board, centred on the origin."""
    return box(width, 0.8, 0.3, color, 0.04) + lettering(name, 0.42, P.WHITE).at(z=0.15 + LAYER)


def shop_front(name, width, color):
    bay = width / 2 - 2.2
    wing = display_window(bay, color) + awning(bay + 0.5, color).at(y=3.25)
    return join(wing.at(x=bay / 2 + 1.4).both_sides(), door(color), fascia(name, width - 1.2, color).at(y=3.7))


def house_front(width, color, trim):
    porch = box(2.4, 0.16, 1, trim).at(0, 3, 0.5)
    lantern = sphere(0.13, P.LAMPLIGHT, 6, 4).at(1.2, 2.3, 0.18) + box(0.2, 0.06, 0.3, P.CHARCOAL).at(1.2, 2.45, 0.15)
    side = window(1.6, 1.9, trim) + flower_box(1.6, 1.9, P.DARK_WOOD)
    return join(door(color, trim), porch, lantern.both_sides(), side.at(width * 0.3, 2.1).both_sides())
