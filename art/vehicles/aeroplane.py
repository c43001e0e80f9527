"""The small aeroplane: a low-winged single seater with a propeller at the nose. Its outer wings fold up on
their hinges for parking, its three legs fold away in flight, and its stick and throttle lever move in the cockpit.
Each moving part is a model of its own, at its pivot. It points along +z, its wheels on the ground at y = 0."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder, lathe, sphere

CANOPY = Material("Glass", 0.15, opacity=0.3)

# The fuselage's axis, 0.95 m up; its belly is 0.4 m up, where the legs hang from.
AXIS = 0.95


def fuselage():
    """A body of revolution along z, from the tail at -3.6 to the cowling at 2.9."""
    rings = [(0.08, -3.6), (0.3, -2.4), (0.5, -1.0), (0.55, 0.0), (0.55, 1.6), (0.45, 2.6), (0.3, 2.9)]
    return lathe(rings, P.WHITE, sides=14).turned(x=90).at(y=AXIS)


@model
def aeroplane_body():
    """The pilot sits behind the wing, with the seat's cushion 0.68 m up; the cockpit is open above 1.35 m."""
    stripe = box(0.02, 0.16, 4.4, P.RED).at(0.56, AXIS + 0.1, -0.2).both_sides()
    yield join(
        fuselage(),
        stripe,
        # The wing's middle, through the body, and its hinges at x = ±1.4.
        box(2.8, 0.14, 1.5, P.WHITE, 0.05).at(0, 0.62, 1.05),
        box(2.8, 0.02, 0.2, P.RED).at(0, 0.7, 1.75),
        # The tail: a fin and a tailplane.
        box(0.08, 0.9, 0.8, P.RED, 0.03).at(0, AXIS + 0.6, -3.2),
        box(2.2, 0.07, 0.6, P.WHITE, 0.03).at(0, AXIS + 0.1, -3.2),
        # The cowling's nose and the propeller, still while parked.
        sphere(0.16, P.CHARCOAL).at(0, AXIS, 2.98),
        box(0.1, 1.7, 0.04, P.CHARCOAL).at(0, AXIS, 3.1),
        # Inside: the seat, its back, and the dashboard.
        box(0.5, 0.08, 0.5, P.CHARCOAL, 0.03).at(0, 0.64, -0.3),
        box(0.5, 0.6, 0.1, P.CHARCOAL, 0.03).at(0, 0.95, -0.62),
        box(0.7, 0.14, 0.1, P.BLACK, 0.03).at(0, 1.1, 0.45),
        # Exhaust stubs either side of the cowling.
        cylinder(0.05, 0.2, P.STEEL, 6).turned(x=90).at(0.42, AXIS - 0.2, 2.2).both_sides(),
    )
    yield Node("Canopy", box(0.76, 0.42, 1.1, P.GLASS, 0.18).at(0, 1.52, 0.05), material=CANOPY)


def outer_wing(side):
    """From its hinge outward, 2.3 m, tapering, with a red tip."""
    return join(
        box(2.3, 0.12, 1.4, P.WHITE, 0.04).at(side * 1.15, 0, 0),
        box(0.25, 0.13, 1.2, P.RED, 0.04).at(side * 2.2, 0, 0),
    )


@model
def aeroplane_wing_right():
    return outer_wing(1)


@model
def aeroplane_wing_left():
    return outer_wing(-1)


@model
def aeroplane_leg():
    """Hangs from its pivot at the top: a strut and a wheel 0.4 m below."""
    return join(box(0.06, 0.26, 0.06, P.CHARCOAL).at(y=-0.13),
                cylinder(0.14, 0.1, P.BLACK, 10).turned(z=90).at(-0.05, -0.26, 0))


@model
def aeroplane_stick():
    """The stick, standing from its pivot on the floor, with its grip on top."""
    return join(box(0.03, 0.36, 0.03, P.BLACK).at(y=0.18), box(0.05, 0.09, 0.05, P.RED).at(y=0.38))


@model
def aeroplane_lever():
    return join(box(0.02, 0.16, 0.02, P.STEEL).at(y=0.08), sphere(0.03, P.BLACK).at(y=0.17))
