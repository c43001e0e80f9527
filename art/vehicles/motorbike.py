"""The motorbike: its body leans and tilts on its own, and its wheels are models of their own, centred on the hub."""

from toolkit import palette as P
from toolkit.gltf import model
from toolkit.mesh import join
from toolkit.shapes import box, cylinder


@model
def motorbike_body():
    return join(
        box(0.3, 0.28, 0.62, P.RED, 0.08).at(0, 0.78, 0.15),
        box(0.28, 0.1, 0.6, P.CHARCOAL, 0.04).at(0, 0.84, -0.32),
        box(0.22, 0.3, 0.42, P.STEEL, 0.04).at(0, 0.42, 0),
        box(0.1, 0.06, 1.2, P.CHARCOAL).at(0, 0.56, 0),
        box(0.08, 0.08, 0.5, P.STEEL).at(0.14, 0.32, -0.45),
        box(0.62, 0.04, 0.04, P.CHARCOAL).at(0, 1.02, 0.55),
        box(0.18, 0.14, 0.08, P.LAMPLIGHT, 0.03).at(0, 0.9, 0.7),
        box(0.14, 0.06, 0.04, P.RED).at(0, 0.82, -0.64),
    )


@model
def motorbike_wheel():
    tyre = cylinder(0.32, 0.12, P.BLACK, 16, bevel=0.03).at(y=-0.06) + cylinder(0.16, 0.14, P.STEEL, 8).at(y=-0.07)
    return tyre.turned(z=-90)
