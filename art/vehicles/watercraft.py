"""The lake's craft and the lane's rides: a sailing boat with an outboard motor, a hovercraft on its skirt, a
hoverboard and its rail, and the rolling sphere. Each moving part is a model of its own, at its pivot."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder, profile, rod, sphere, torus

# See-through, so that the driver shows inside the ball.
BUBBLE = Material("Bubble", 0.2, opacity=0.35)


@model
def boat_hull():
    """An open dinghy 4.4 m long and 1.7 m wide, its keel at y = 0 and its bow at +z: a bench amidships, the
    helmsman's seat aft at 0.5 m, a tiller box and the outboard motor on the transom."""
    side = [(-2.2, 0.35), (-2.2, 0.9), (1.7, 0.95), (2.2, 1.15), (2.0, 0.55), (1.2, 0.2), (-1.8, 0.15)]
    yield join(
        profile(side, 1.7, P.WHITE, bevel=0.04),
        profile([(-2.1, 0.9), (2.0, 0.96), (2.0, 1.0), (-2.1, 0.94)], 1.76, P.NAVY),
        box(1.5, 0.08, 0.4, P.WOOD, 0.02).at(0, 0.55, 0.2),
        box(0.9, 0.08, 0.5, P.WOOD, 0.02).at(0, 0.5, -1.5),
        box(0.3, 0.7, 0.35, P.CHARCOAL, 0.05).at(0, 0.75, -2.35),
        cylinder(0.05, 0.5, P.STEEL, 8).at(0, 0.1, -2.35),
    )


@model
def boat_mast():
    """The mast, 5 m, stepped at the bench, with the boom's swivel at its foot."""
    return join(cylinder(0.06, 5, P.WOOD, 8), cylinder(0.09, 0.12, P.STEEL, 8).at(y=1.1))


@model
def boat_sail():
    """The boom and a triangular sail on it, hanging aft from the mast: its pivot is the mast's axis."""
    yield rod((0, 1.15, 0), (0, 1.15, -2.4), 0.04, P.WOOD)
    yield Node("Cloth", profile([(0, 1.2), (0, 4.8), (-2.3, 1.2)], 0.03, P.CREAM), material=Material("Sail", 0.8))


@model
def boat_wheel():
    """The little helm at the seat, 0.4 across."""
    return join(torus(0.18, 0.02, P.DARK_WOOD, 14, 5).turned(x=90), box(0.36, 0.03, 0.03, P.DARK_WOOD))


@model
def wind_vane():
    """A pennant on a short staff that the wind turns, its tail to +z."""
    return join(cylinder(0.015, 0.3, P.STEEL, 6), box(0.01, 0.12, 0.35, P.RED).at(0, 0.24, 0.2))


@model
def hovercraft_body():
    """A one-seat craft 3.2 m long on a black skirt 0.5 m deep, a saddle at 0.95 m, two handlebars forward of it and
    a ducted fan at the stern."""
    yield join(
        box(2.0, 0.5, 3.2, P.BLACK, 0.2).at(0, 0.25, 0),
        box(1.9, 0.3, 3.0, P.ORANGE, 0.12).at(0, 0.65, 0),
        box(0.5, 0.25, 1.1, P.CHARCOAL, 0.08).at(0, 0.9, -0.1),
        box(0.8, 0.3, 0.5, P.ORANGE, 0.1).at(0, 0.95, 0.85),
        torus(0.55, 0.08, P.CHARCOAL, 16, 5).turned(x=90).at(0, 1.45, -1.35),
        box(0.08, 0.6, 0.08, P.CHARCOAL).at(0.5, 1.1, -1.35).both_sides(),
    )


@model
def hovercraft_fan():
    """The fan in its duct, turning about its forward axis; spun by the engine."""
    blade = box(0.95, 0.04, 0.12, P.STEEL)
    return join(cylinder(0.1, 0.16, P.CHARCOAL, 8).turned(x=90), blade, blade.turned(z=90))


@model
def hovercraft_bar():
    return box(0.35, 0.05, 0.05, P.BLACK).at(x=0.17)


@model
def hoverboard():
    """A deck 1.5 m long and 0.45 wide, 0.1 m thick, its top at y = 0.12, with a glowing pad under each end."""
    yield join(
        box(0.45, 0.08, 1.3, P.TEAL, 0.03).at(0, 0.08, 0),
        box(0.45, 0.08, 0.2, P.NAVY, 0.03).at(0, 0.09, 0.7),
        box(0.45, 0.08, 0.2, P.NAVY, 0.03).at(0, 0.09, -0.7),
        box(0.4, 0.01, 1.2, P.CHARCOAL).at(0, 0.125, 0),
    )
    glow = Material("Glow", 0.3, emission=P.SKY)
    yield Node("Pads", join(cylinder(0.12, 0.03, P.SKY, 12).at(0, 0.01, 0.5), cylinder(0.12, 0.03, P.SKY, 12).at(0, 0.01, -0.5)),
               material=glow)


@model
def hover_rail():
    """A rail segment 1 m long along +z, to be stretched over its gap: a tube on a flat bar."""
    return join(rod((0, 0, 0), (0, 0, 1), 0.06, P.YELLOW, 8), box(0.3, 0.03, 1, P.STEEL).at(0, -0.08, 0.5))


@model
def hover_rail_post():
    """A post 4 m high that holds the rail over the lane."""
    return join(cylinder(0.1, 4, P.SLATE, 8), box(0.5, 0.1, 0.5, P.SLATE).at(y=0.05))


@model
def rolling_sphere():
    """A ball 2 m across, its middle at the origin: a see-through shell with two bands, so that its turning shows."""
    yield Node("Shell", sphere(1.0, P.GLASS, 16, 10), material=BUBBLE)
    yield join(torus(1.0, 0.05, P.ORANGE, 24, 5), torus(1.0, 0.05, P.ORANGE, 24, 5).turned(z=90))
