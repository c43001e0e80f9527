"""The small helicopter, flown by the hovering model: a cabin on skids, two engine pods on arms that tilt, and
two grips for the handlebars. Each moving part is a model of its own, at its pivot."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder


# See-through, so that the pilot shows.
CANOPY = Material("Glass", 0.15, opacity=0.3)


@model
def helicopter_body():
    """The pilot sits in the middle of the tub, under a canopy, with the seat's cushion 0.66 m up. The roof stands
    2 m over the skids, clear of the head of a man who climbs in."""
    skid = box(0.08, 0.08, 2.2, P.CHARCOAL).at(0, 0.04, 0)
    yield join(
        skid.at(x=0.7),
        skid.at(x=-0.7),
        box(0.06, 0.4, 0.06, P.CHARCOAL).at(0.6, 0.2, 0.6).both_sides(),
        box(0.06, 0.4, 0.06, P.CHARCOAL).at(0.6, 0.2, -0.6).both_sides(),
        box(1.4, 0.5, 2.0, P.YELLOW, 0.2).at(0, 0.7, 0.1),
        box(0.56, 0.08, 0.5, P.CHARCOAL, 0.03).at(0, 0.62, 0.12),
        box(0.56, 0.7, 0.12, P.CHARCOAL, 0.03).at(0, 1.05, -0.2),
        box(1.0, 0.16, 0.3, P.BLACK, 0.05).at(0, 0.98, 0.9),
        box(1.4, 0.12, 2.0, P.YELLOW, 0.06).at(0, 2.06, 0.1),
        box(0.3, 0.3, 2.2, P.YELLOW, 0.1).at(0, 1.2, -1.9),
        box(0.06, 0.7, 0.5, P.CHARCOAL).at(0, 1.5, -2.9),
    )
    yield Node("Canopy", box(1.34, 1.1, 1.94, P.GLASS, 0.2).at(0, 1.45, 0.1), material=CANOPY)


@model
def helicopter_arm():
    return box(0.9, 0.1, 0.16, P.CHARCOAL).at(x=0.45)


@model
def helicopter_engine():
    blade = box(2.2, 0.03, 0.14, P.CHARCOAL)
    return join(cylinder(0.22, 0.35, P.STEEL, 12).at(y=-0.2), blade.at(y=0.18), blade.turned(y=90).at(y=0.18))


@model
def helicopter_grip():
    return box(0.05, 0.05, 0.3, P.BLACK).at(z=0.15)
