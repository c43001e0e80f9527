"""The armed off-roader: a high cab with an open bed behind it, a roll bar, and a machine gun on a ring in the bed.
The body points along +z with its wheels left off. The gun is two models, each at its pivot: the ring turns about
y, the cradle with the barrels tilts about x, and its node `Muzzle` is where the rounds leave."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder, profile, rod

PAINT = P.OLIVE
TRIM = P.CHARCOAL


def glazing(outline, width):
    return profile(outline, width, P.GLASS, 0.03).faded(P.DARK_GLASS, P.GLASS)


@model
def offroader_body():
    # Side views, (z, y): the tub from the bumper to the tailgate, and the cab over the front half.
    tub = [(-2.15, 0.55), (2.1, 0.55), (2.2, 0.78), (2.15, 1.15), (0.85, 1.2), (-2.15, 1.2)]
    cab = [(0.85, 1.18), (0.55, 1.9), (-0.55, 1.9), (-0.6, 1.18)]
    bed_side = [(-2.15, 1.18), (-0.6, 1.18), (-0.6, 1.42), (-2.15, 1.42)]
    yield join(
        profile(tub, 1.86, PAINT, 0.06),
        profile(cab, 1.7, PAINT, 0.05),
        glazing([(0.8, 1.22), (0.52, 1.82), (-0.5, 1.82), (-0.55, 1.22)], 1.74),
        profile(bed_side, 0.08, PAINT, 0.02).at(x=0.89).both_sides(),
        box(1.7, 0.08, 0.08, PAINT).at(0, 1.4, -2.13),
        # Bumpers, sills, arches and the spare wheel on the tailgate
        box(1.96, 0.22, 0.2, TRIM, 0.04).at(0, 0.62, 2.2),
        box(1.96, 0.2, 0.16, TRIM, 0.04).at(0, 0.6, -2.2),
        box(0.12, 0.1, 2.2, TRIM).at(0.97, 0.6, 0).both_sides(),
        box(0.16, 0.08, 1.1, TRIM, 0.02).at(0.95, 1.14, 1.35).both_sides(),
        box(0.16, 0.08, 1.1, TRIM, 0.02).at(0.95, 1.14, -1.35).both_sides(),
        cylinder(0.36, 0.22, P.BLACK, 14, bevel=0.04).turned(x=90).at(0, 1.0, -2.2),
        # Grille and the roll bar over the bed
        box(1.2, 0.3, 0.05, TRIM).at(0, 0.95, 2.16),
        [box(0.05, 0.28, 0.07, P.STEEL).at(x, 0.95, 2.19) for x in (-0.4, -0.2, 0, 0.2, 0.4)],
        rod((0.8, 1.2, -0.75), (0.7, 2.05, -0.75), 0.05, P.STEEL, 8).both_sides(),
        rod((-0.7, 2.05, -0.75), (0.7, 2.05, -0.75), 0.05, P.STEEL, 8),
        rod((0.7, 2.05, -0.75), (0.8, 1.42, -1.6), 0.04, P.STEEL, 8).both_sides(),
        box(0.14, 0.1, 0.08, TRIM).at(0.95, 1.55, 0.7).both_sides(),
    )
    lamp = box(0.26, 0.2, 0.06, P.LAMPLIGHT, 0.03).at(0.68, 0.95, 2.17)
    yield Node("Headlamps", join(lamp, lamp.at(x=-1.36)), material=Material("Headlamp", emission=(1, 0.9, 0.6)))
    tail = box(0.16, 0.22, 0.05, P.RED, 0.02).at(0.82, 1.0, -2.16)
    yield Node("Tail Lamps", join(tail, tail.at(x=-1.64)), material=Material("Tail Lamp", emission=(0.8, 0.1, 0.05)))


@model
def offroader_wheel():
    tyre = cylinder(0.43, 0.32, P.BLACK, 16, bevel=0.06).at(y=-0.16)
    tread = box(0.04, 0.33, 0.1, TRIM).at(0.43, 0).around(16)
    hub = cylinder(0.22, 0.34, P.STEEL, 6).at(y=-0.17) + cylinder(0.06, 0.36, TRIM, 6).at(y=-0.18)
    return join(tyre, tread, hub).turned(z=-90)


@model
def offroader_gun_ring():
    """The ring in the bed and the post that turns on it; the cradle's pivot is 1 m above the ring."""
    return join(
        cylinder(0.42, 0.08, TRIM, 16, bevel=0.02),
        cylinder(0.1, 0.85, P.STEEL, 8).at(y=0.05),
        box(0.5, 0.06, 0.3, TRIM).at(0, 0.88, 0),
        box(0.06, 0.28, 0.2, TRIM).at(0.22, 1.0, 0).both_sides(),
    )


@model
def offroader_gun():
    """Twin barrels on a cradle, pointing along +z from the pivot, with a shield before the gunner's hands."""
    barrel = rod((0.07, 0, 0.2), (0.07, 0, 1.25), 0.035, TRIM, 8) + rod((0.07, 0, 1.05), (0.07, 0, 1.28), 0.05, TRIM, 8)
    yield join(
        box(0.36, 0.22, 0.7, P.CHARCOAL, 0.03).at(0, 0, 0.05),
        barrel.both_sides(),
        box(0.08, 0.16, 0.3, TRIM, 0.02).at(0, -0.16, -0.1),
        box(0.7, 0.45, 0.04, PAINT, 0.01).at(0, 0.12, 0.45),
        box(0.3, 0.05, 0.05, P.STEEL).at(0, 0.02, -0.38),
        box(0.05, 0.16, 0.05, P.STEEL).at(0.13, -0.04, -0.38).both_sides(),
    )
    yield Node("Muzzle", at=(0, 0, 1.3))
