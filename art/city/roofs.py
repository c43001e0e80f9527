"""Roofs and what stands on them. Each starts at y = 0."""

from toolkit import palette as P
from toolkit.mesh import join
from toolkit.shapes import block, box, cylinder, loft, panel, rod, tile


def rim(width, depth, height, thickness, color):
    """Four low walls just inside a rectangle."""
    return join(
        block(width, height, thickness, color).row(2, z=depth - thickness),
        block(thickness, height, depth - 2 * thickness, color).row(2, x=width - thickness),
    )


def air_conditioner():
    return join(
        block(1.8, 1, 1, P.STEEL, 0.05),
        cylinder(0.34, 0.06, P.CHARCOAL, 8).at(y=1).row(2, x=0.85),
        panel(1.4, 0.08, P.SLATE).at(0, 0.5, 0.54).row(3, y=0.2),
    )


def water_tank():
    return join(
        rod((0.8, 0, 0.8), (0.65, 1.6, 0.65), 0.07, P.CHARCOAL, 4).around(4),
        cylinder(1.2, 2, P.WOOD, 10).at(y=1.6),
        cylinder(1.23, 0.1, P.DARK_WOOD, 10).at(y=2.55).row(2, y=1.2),
        cylinder(1.35, 0.8, P.SLATE, 10, top=0).at(y=3.6),
    )


def stair_head():
    door = panel(1, 2, P.RED).at(0, 1, 1.54)
    return join(block(2.6, 2.4, 3, P.STONE), block(2.9, 0.15, 3.3, P.SLATE).at(y=2.4), door)


def aerial():
    return rod((0, 0, 0), (0, 4.5, 0), 0.04, P.CHARCOAL, 4) + box(1.2, 0.04, 0.04, P.CHARCOAL).at(y=3.9).row(3, y=0.35)


def solar_panels():
    collector = box(1.1, 0.06, 1.7, P.WHITE) + tile(1, 1.6, P.NAVY).at(y=0.06)
    return collector.turned(x=25).at(y=0.55).row(3, x=1.2)


def chimney():
    pots = cylinder(0.14, 0.5, P.TERRACOTTA, 6).at(y=3.7).row(2, x=0.5)
    return join(block(1, 3.6, 0.7, P.STONE), block(1.2, 0.15, 0.9, P.WHITE).at(y=3.6), pots)


def flat_roof(width, depth, wall, trim, random):
    """A parapet, with clutter in three of its corners."""
    corners = [(x * (width / 2 - 2.8), 0, z * (depth / 2 - 2.8)) for x, z in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
    clutter = random.sample([air_conditioner, water_tank, stair_head, aerial, solar_panels], 3)
    return join(
        tile(width, depth, P.CONCRETE).at(y=0.03),
        rim(width, depth, 0.6, 0.3, wall),
        rim(width + 0.2, depth + 0.2, 0.14, 0.5, trim).at(y=0.6),
        [piece().at(*corner) for piece, corner in zip(clutter, random.sample(corners, 3))],
    )


def hipped_roof(width, depth, height, color, inset=None):
    """Courses of tiles that lean in from all four sides, by `inset` at the top."""
    inset = min(width, depth) / 2 - 0.1 if inset is None else inset
    courses = 4

    def ring(course):
        x, z = (size / 2 - inset * course / courses for size in (width, depth))
        return [(u * x, height * course / courses, v * z) for u, v in ((1, 1), (-1, 1), (-1, -1), (1, -1))]

    return join(loft([ring(i), ring(i + 1)], P.shade(color, 1 - 0.06 * (i % 2))) for i in range(courses))
